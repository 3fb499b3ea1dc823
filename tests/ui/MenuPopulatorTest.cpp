/*
 * Checks how a populator rebuilds a list's rows and how it switches layout components off once the
 * list has settled. The first fixture puts a list and a hidden row template on a test canvas;
 * tests call Populate, which makes rows through RebuildRows and fills their labels, then read the
 * children of the "Rows" object. Destroyed rows stay among those children until the frame ends, so
 * a Step comes before the final order is read. The second fixture adds the layout components and
 * turns freezing on.
 */
#include "ui/MenuPopulator.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Localization.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITestScene.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/Localize.h"

#include <gmock/gmock.h>

using namespace Velmora;
using Engine::GameObject;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// A list of names, one "Form Row" per name, as the editor's lists build theirs.
class NameListPopulator : public MenuPopulator {
public:
    using MenuPopulator::ClearTransform;
    using MenuPopulator::ClearTransformFrontloaded;
    using MenuPopulator::SetChildIcon;
    using MenuPopulator::SetChildText;

    // RebuildRows hands back just the new rows, in order, so result i belongs to names[i] and kept
    // rows are not renamed. With two names and one kept row the list ends up with three children,
    // two of them labelled here.
    void Populate(const std::vector<std::string>& names, const GameObject& row, int keptRows, KeptRows kept) {
        auto rows = RebuildRows(row, names.size(), nullptr, keptRows, kept);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            rows[i]->name = names[i];
            SetChildText(rows[i]->transform(), "Label", names[i]);
        }
    }
};

ENGINE_REGISTER_TYPE(NameListPopulator, Velmora::MenuPopulator, "Testing.NameListPopulator") {}

// Also lists rows that are destroyed but still waiting for the frame to end, so callers step
// first.
std::vector<std::string> ChildNames(const Engine::Transform& parent) {
    std::vector<std::string> names;
    for (int i = 0; i < parent.childCount(); ++i)
        names.push_back(parent.GetChild(i)->gameObject().name);
    return names;
}

class MenuPopulatorTest : public Testing::UITestScene {
protected:
    MenuPopulatorTest() {
        list = Engine::Object::Instantiate(*Engine::Template::Find("Form List"), &canvasObject->transform());
        rows = &list->transform().Find("Rows")->gameObject();
        populator = rows->AddComponent<NameListPopulator>();
        // The row copies are made from: a live object kept out of sight, as lists keep theirs.
        rowTemplate =
            Engine::Object::Instantiate(*Engine::Template::Find("Form Row"), &canvasObject->transform());
        rowTemplate->SetActive(false);
    }

    // Rows without a "Label" child are skipped, so the result can be shorter than the child count:
    // d, e and Add Row give d and e.
    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (int i = 0; i < rows->transform().childCount(); ++i)
            if (auto* label = rows->transform().GetChild(i)->Find("Label"))
                labels.push_back(label->GetComponent<Engine::Text>()->text);
        return labels;
    }

    GameObject* list = nullptr;
    GameObject* rows = nullptr;
    NameListPopulator* populator = nullptr;
    GameObject* rowTemplate = nullptr;
};

TEST_F(MenuPopulatorTest, ClearingKeepsTheLastOrFirstRowsOnceTheFrameEnds) {
    // Counts beyond the ends are clamped: keeping 5 or 9 of five rows keeps the five, and -1 keeps
    // none.
    struct Case {
        MenuPopulator::KeptRows kept;
        int saveX;
        std::vector<std::string> left;
    };
    const std::vector<Case> cases = {
        {MenuPopulator::KeptRows::Last, 1, {"R4"}},
        {MenuPopulator::KeptRows::First, 1, {"R0"}},
        {MenuPopulator::KeptRows::Last, 0, {}},
        {MenuPopulator::KeptRows::First, 2, {"R0", "R1"}},
        {MenuPopulator::KeptRows::Last, 5, {"R0", "R1", "R2", "R3", "R4"}},
        {MenuPopulator::KeptRows::First, 9, {"R0", "R1", "R2", "R3", "R4"}},
        {MenuPopulator::KeptRows::Last, -1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saveX);
        auto* parent = GameObject::Create("Five");
        for (int i = 0; i < 5; ++i)
            GameObject::Create("R" + std::to_string(i), &parent->transform());
        if (c.kept == MenuPopulator::KeptRows::Last)
            populator->ClearTransform(&parent->transform(), c.saveX);
        else
            populator->ClearTransformFrontloaded(&parent->transform(), c.saveX);
        EXPECT_EQ(parent->transform().childCount(), 5) << "destroyed rows count until the frame ends";
        Step();
        EXPECT_THAT(ChildNames(parent->transform()), ElementsAreArray(c.left));
    }
}

TEST_F(MenuPopulatorTest, RebuildingKeepsTheFixedRowsWhereTheyBelong) {
    // The row that adds an entry stays last; a heading row stays first.
    populator->Populate({"a", "b", "c"}, *rowTemplate, 1, MenuPopulator::KeptRows::Last);
    Step();
    EXPECT_THAT(ChildNames(rows->transform()), ElementsAre("a", "b", "c", "Add Row"));
    // Twice in one frame: the first rebuild's rows are still there, waiting to go.
    populator->Populate({"x", "y"}, *rowTemplate, 1, MenuPopulator::KeptRows::Last);
    // At this call a, b and c are marked for destruction but still children, next to x and y. The
    // one kept row must still come out as Add Row, so x and y go and d and e end up above it.
    populator->Populate({"d", "e"}, *rowTemplate, 1, MenuPopulator::KeptRows::Last);
    Step();
    EXPECT_THAT(ChildNames(rows->transform()), ElementsAre("d", "e", "Add Row"));
    EXPECT_THAT(Labels(), ElementsAre("d", "e"));
    EXPECT_TRUE(rows->transform().GetChild(0)->gameObject().activeSelf())
        << "copies of a hidden row are shown";

    rows->transform().GetChild(2)->SetAsFirstSibling(); // now a heading
    populator->Populate({"f"}, *rowTemplate, 1, MenuPopulator::KeptRows::First);
    Step();
    EXPECT_THAT(ChildNames(rows->transform()), ElementsAre("Add Row", "f"));
}

TEST_F(MenuPopulatorTest, CopiesCarryTheTemplateFieldsAndMissingPartsAreLogged) {
    rowTemplate->transform().Find("Label")->GetComponent<Engine::Text>()->fontSize = 22;
    Engine::SpriteRegistry::Register({"Tick", {16.f, 16.f}});
    populator->Populate({"a", "b"}, *rowTemplate, 1, MenuPopulator::KeptRows::Last);
    // Read without a Step: new rows go in above the kept one, so indexes 0 and 1 are the copies
    // for a and b.
    auto& first = *rows->transform().GetChild(0);
    auto& second = *rows->transform().GetChild(1);
    EXPECT_EQ(first.Find("Label")->GetComponent<Engine::Text>()->fontSize, 22);

    populator->SetChildIcon(first, "Icon", "Tick");
    populator->SetChildIcon(second, "Icon", "");
    EXPECT_EQ(first.Find("Icon")->GetComponent<Engine::Image>()->sprite, "Tick");
    EXPECT_FALSE(second.Find("Icon")->gameObject().activeSelf()) << "no picture hides the icon";

    // Three separate failures: no such child, a child without a text component, a child without an
    // image component. Each is logged with the populator's object, the method and the child's
    // name, and the call returns normally.
    populator->SetChildText(first, "Missing", "x");
    populator->SetChildText(first, "Icon", "x");
    populator->SetChildIcon(first, "Label", "Tick");
    EXPECT_TRUE(logs.Contains("Rows::SetChildText::Could not find transform by name Missing"));
    EXPECT_TRUE(logs.Contains("Rows::SetChildText::Found Icon but no Text component!"));
    EXPECT_TRUE(logs.Contains("Rows::SetChildIcon::Found Label but no RawImage component!"));
}

// The copy inherits the Localize component and its term, which would put a translation back when
// the language changes. SetChildText has to make the row's own text win over it.
TEST_F(MenuPopulatorTest, ARowsOwnTextOutlastsALanguageChange) {
    // A row template whose label names a term, as the browser's "Play" button does.
    rowTemplate->transform().Find("Label")->gameObject().AddComponent<Localize>()->term = "Menus/Edit";
    populator->Populate({"a"}, *rowTemplate, 1, MenuPopulator::KeptRows::Last);
    Engine::Localization::onLanguageChanged.Invoke();
    EXPECT_THAT(Labels(), ElementsAre("a"));
}

class MenuPopulatorFreezeTest : public MenuPopulatorTest {
protected:
    // Disabled first, so that the settling wait starts when a test enables the populator, with
    // disableScrollLayouts already set.
    MenuPopulatorFreezeTest() {
        group = rows->GetComponent<Engine::VerticalLayoutGroup>();
        fitter = rows->GetComponent<Engine::ContentSizeFitter>();
        populator->SetEnabled(false);
        populator->disableScrollLayouts = true;
    }
    Engine::VerticalLayoutGroup* group = nullptr;
    Engine::ContentSizeFitter* fitter = nullptr;
};

TEST_F(MenuPopulatorFreezeTest, ASettledListStopsLayingOutUntilDisabledAndARebuildLaysItOutAgain) {
    auto* nested =
        GameObject::Create("Nested", &rows->transform())->AddComponent<Engine::VerticalLayoutGroup>();
    auto* leftOff =
        GameObject::Create("Left off", &rows->transform())->AddComponent<Engine::VerticalLayoutGroup>();
    leftOff->SetEnabled(false);
    populator->SetEnabled(true);
    Step(3);
    EXPECT_TRUE(group->enabled()) << "the list is given three frames to lay itself out";
    // After six frames the wait is over. The three recorded elements are the list's group, its
    // fitter and the nested group; "Left off" was disabled beforehand and is not recorded, so it
    // is not switched on later.
    Step(3);
    EXPECT_FALSE(group->enabled());
    EXPECT_FALSE(fitter->enabled());
    EXPECT_FALSE(nested->enabled());
    EXPECT_EQ(populator->elementsDisabled.size(), 3u);

    // A rebuild of the frozen list: the new rows are laid out, then the list freezes again.
    populator->Populate({"a", "b"}, *rowTemplate, 3, MenuPopulator::KeptRows::Last);
    // Three rows were kept because Add Row, Nested and Left off are children too, which puts a and
    // b at indexes 0 and 1. Layout is back on within the call itself, before the next frame.
    EXPECT_TRUE(group->enabled());
    Step();
    auto* a = rows->transform().GetChild(0)->GetComponent<Engine::RectTransform>();
    auto* b = rows->transform().GetChild(1)->GetComponent<Engine::RectTransform>();
    EXPECT_GT(a->worldRect().center().y, b->worldRect().center().y) << "rows are placed one below the other";
    Step(8);
    EXPECT_FALSE(group->enabled());
    EXPECT_EQ(populator->elementsDisabled.size(), 3u) << "each is listed once";

    populator->SetEnabled(false);
    EXPECT_TRUE(group->enabled());
    EXPECT_TRUE(fitter->enabled());
    EXPECT_TRUE(nested->enabled());
    EXPECT_FALSE(leftOff->enabled()) << "what the scene left off stays off";
}

TEST_F(MenuPopulatorFreezeTest, AListDisabledWhileSettlingIsNotFrozenBehindItsBack) {
    populator->SetEnabled(true);
    // Two frames fall inside the three-frame wait, so the freeze is still pending when the
    // populator is disabled. Ten more frames would let it fire if disabling did not call it off.
    Step(2);
    populator->SetEnabled(false);
    Step(10);
    EXPECT_TRUE(group->enabled());
    EXPECT_TRUE(fitter->enabled());
}

} // namespace
