/*
 * Drags form rows with simulated pointer events and checks where they land. The fixture builds the
 * rows a, b and c from the list and row templates and gives each an EntryForm, which moves its
 * entry in the shared entries vector and its row among the siblings. Tests press, move and release
 * through the event system, then compare the vector with the row order, or look at the dragged
 * icon and the log. Pointer positions come from the rows' current rectangles, so a frame has to
 * pass after each reorder before the next drag.
 */
#include "ui/DraggableFormItem.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITestScene.h"
#include "ui/IDraggableFormItem.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace Velmora;
using Engine::GameObject;
using ::testing::ElementsAre;

namespace {

// A form over one entry of an ordered list, moving as the editor's forms do: its entry goes to the
// place of the target's entry, and its row to the same place among the rows.
class EntryForm : public Engine::Behaviour, public IDraggableFormItem {
public:
    std::vector<std::string>* entries = nullptr;
    std::string entry;

    // Forms of another type or over another list are ignored. Dropping a on c in a, b, c gives
    // place 2; erasing a leaves b, c, and inserting at 2 yields b, c, a.
    void MoveTo(IDraggableFormItem& f) override {
        auto* other = dynamic_cast<EntryForm*>(&f);
        if (!other || other->entries != entries) return;
        auto from = std::find(entries->begin(), entries->end(), entry);
        // Kept as an index and taken before the erase, which shifts the entries and invalidates
        // iterators. It is at most the old size less one, which is still a valid insert position
        // once one entry has gone.
        const auto to = std::find(entries->begin(), entries->end(), other->entry) - entries->begin();
        entries->erase(from);
        entries->insert(entries->begin() + to, entry);
        transform().SetSiblingIndex(static_cast<int>(to));
    }
};

ENGINE_REGISTER_TYPE(EntryForm, Engine::Behaviour, "Testing.EntryForm") {}

class DraggableFormItemTest : public Testing::UITestScene {
protected:
    DraggableFormItemTest() {
        auto* list =
            Engine::Object::Instantiate(*Engine::Template::Find("Form List"), &canvasObject->transform());
        rows = &list->transform().Find("Rows")->gameObject();
        for (const std::string name : {"a", "b", "c"}) {
            auto* row = Engine::Object::Instantiate(*Engine::Template::Find("Form Row"), &rows->transform());
            row->name = name;
            // The entry count is the next free place: 0 for a, 1 for b, 2 for c. This keeps the
            // new rows ahead of the "Add Row" object that the list already holds.
            row->transform().SetSiblingIndex(static_cast<int>(entries.size()));
            auto* form = row->AddComponent<EntryForm>();
            form->entries = &entries;
            form->entry = name;
            entries.push_back(name);
        }
        Step();
    }

    // The centre of the row's label, or of its left edge, which only the row's own background covers.
    Engine::Vector2 LabelOf(const std::string& row) const { return Rect(row + "/Label").center(); }
    // Five units in from the left edge at mid height, which is clear of the label.
    Engine::Vector2 EdgeOf(const std::string& row) const {
        auto r = Rect(row);
        return {r.x + 5.f, r.center().y};
    }
    Engine::Rect Rect(const std::string& path) const {
        return rows->transform().Find(path)->GetComponent<Engine::RectTransform>()->worldRect();
    }

    // Hovers, presses, moves 12 units with the button held, jumps to the target and releases
    // there. The short move comes first so that the drag begins near its origin and not at the
    // target.
    void Drag(const Engine::Vector2& from, const Engine::Vector2& to) {
        events->ProcessPointer(from, false);
        events->ProcessPointer(from, true);
        events->ProcessPointer(from + Engine::Vector2(0.f, -12.f), true);
        events->ProcessPointer(to, true);
        events->ProcessPointer(to, false);
    }

    // Lists all children in sibling order, so the result ends with "Add Row" as well as holding
    // the entry rows.
    std::vector<std::string> RowOrder() const {
        std::vector<std::string> names;
        for (int i = 0; i < rows->transform().childCount(); ++i)
            names.push_back(rows->transform().GetChild(i)->gameObject().name);
        return names;
    }

    GameObject* rows = nullptr;
    std::vector<std::string> entries;
};

TEST_F(DraggableFormItemTest, ARowDroppedOnAnotherTakesItsPlace) {
    struct Case {
        std::string dragged, target;
        bool onEdge; // the target's own background, no child of it
        std::vector<std::string> order;
    };
    // The cases run one after another on the same rows, so each expected order builds on the one
    // before: a, b, c becomes b, c, a, then c, b, a. Dropping b on itself changes nothing.
    const std::vector<Case> cases = {
        {"a", "c", false, {"b", "c", "a"}},
        {"c", "b", true, {"c", "b", "a"}},
        {"b", "b", false, {"c", "b", "a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dragged + " onto " + c.target);
        Drag(LabelOf(c.dragged), c.onEdge ? EdgeOf(c.target) : LabelOf(c.target));
        EXPECT_EQ(entries, c.order);
        auto rowsAndAdd = c.order;
        rowsAndAdd.push_back("Add Row");
        EXPECT_EQ(RowOrder(), rowsAndAdd);
        Step(); // the layout pass places the rows in their new order
    }
}

TEST_F(DraggableFormItemTest, TheIconFollowsThePointerOnlyWhileDragging) {
    auto* item = rows->transform().Find("a")->GetComponent<DraggableFormItem>();
    const auto from = LabelOf("a");
    events->ProcessPointer(from, false);
    events->ProcessPointer(from, true);
    // Moving 40 units with the button held is enough to start the drag and create the icon.
    events->ProcessPointer({from.x + 40.f, from.y}, true);
    GameObject* icon = item->m_DraggingIcon.Get();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->name, "icon");
    EXPECT_EQ(icon->transform().parent(), &canvasObject->transform());
    EXPECT_EQ(icon->transform().GetSiblingIndex(), canvasObject->transform().childCount() - 1);
    EXPECT_FLOAT_EQ(icon->transform().localScale.x, 0.25f);
    auto* image = icon->GetComponent<Engine::Image>();
    EXPECT_EQ(image->color, Engine::Color::black);
    // The icon travels with the pointer; if it took raycasts, it could be found under the pointer
    // in place of the row being dropped on.
    EXPECT_FALSE(image->raycastTarget);
    EXPECT_TRUE(item->isBeingDragged);
    events->ProcessPointer({from.x + 60.f, from.y}, true);
    EXPECT_NEAR(icon->GetComponent<Engine::RectTransform>()->screenPosition().x, from.x + 60.f, 0.01f);

    events->ProcessPointer({from.x + 60.f, from.y}, false);
    EXPECT_FALSE(item->isBeingDragged);
    // The dragging flag falls with the release itself, but the icon is only expected to be gone
    // after a frame.
    Step();
    EXPECT_FALSE(item->m_DraggingIcon);
    EXPECT_TRUE(logs.Contains("Dragged to (" + Engine::Format::Fixed(from.x + 60.f, 2) + ", " +
                              Engine::Format::Fixed(from.y, 2) + ")"));
}

TEST_F(DraggableFormItemTest, DropsOnNothingOrOnOtherObjectsMoveNothing) {
    Drag(LabelOf("a"), {790.f, 10.f}); // no object under the pointer
    auto* other = Engine::GameObject::Create("Trash", &canvasObject->transform());
    auto* rect = other->AddComponent<Engine::RectTransform>();
    // With the pivot in the corner, the object spans 700 to 750 across and 0 to 50 in height, so
    // the drop at 720, 20 falls inside it. The image gives the pointer something to hit.
    rect->pivot = {0.f, 0.f};
    rect->sizeDelta = {50.f, 50.f};
    rect->SetScreenPosition({700.f, 0.f});
    other->AddComponent<Engine::Image>();
    Step();
    Drag(LabelOf("a"), {720.f, 20.f});
    EXPECT_TRUE(logs.Contains("Dragged onto Trash"));
    EXPECT_THAT(entries, ElementsAre("a", "b", "c"));

    // A row destroyed mid-drag leaves no icon behind.
    auto* item = rows->transform().Find("b")->GetComponent<DraggableFormItem>();
    events->ProcessPointer(LabelOf("b"), true);
    events->ProcessPointer(LabelOf("b") + Engine::Vector2(40.f, 0.f), true);
    // A copy of the reference is needed because the item is destroyed below and its own field can
    // no longer be read. The reference turns empty when the icon goes, where a raw pointer would
    // dangle.
    Engine::Ref<GameObject> icon = item->m_DraggingIcon;
    ASSERT_TRUE(icon);
    Engine::Object::Destroy(&item->gameObject());
    Step();
    EXPECT_FALSE(icon);
}

} // namespace
