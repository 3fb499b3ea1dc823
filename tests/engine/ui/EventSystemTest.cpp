/*
 * Feeds pointer states and selection requests into the scene's event system and checks who is hit,
 * which handlers run in what order, and what ends up selected. Hit tests go through RaycastAll,
 * whose order is front to back. Pointer tests call ProcessPointer with a position and a pressed
 * flag; a click or a drag arises only from the sequence of those calls. The recorders write into
 * one shared journal, so the order of events across several objects can be compared as one list.
 */
#include "UITestScene.h"
#include "engine/core/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IDropHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/ISelectHandler.h"
#include "engine/ui/Selectable.h"

#include <gmock/gmock.h>

using namespace Engine;
using ::testing::ElementsAre;

namespace {

// Shared by all recorders, which have no link to the running test. The fixture empties it on
// construction, so nothing carries over from one test to the next.
std::vector<std::string> journal;

// Notes every pointer event it gets as "name.event".
class PointerRecorder : public Behaviour,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler,
                        public IDropHandler {
public:
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
    void OnDrop(PointerEventData&) override { Note("drop"); }
    void Note(const char* what) { journal.push_back(gameObject().name + "." + what); }
};

// Tries to move the selection on while being selected.
class SelectionThief : public Behaviour, public ISelectHandler {
public:
    // Set by the test before this object is selected, as OnSelect uses it at once.
    GameObject* other = nullptr;
    // Runs inside the SetSelectedGameObject call that selects this object, so this is a nested
    // call to the same event system.
    void OnSelect(BaseEventData& data) override { data.eventSystem->SetSelectedGameObject(other); }
};

class EventSystemTest : public Testing::UITestScene {
protected:
    EventSystemTest() { journal.clear(); }
    // Names of all objects hit at a screen position, the front one first.
    std::vector<std::string> HitNames(const Vector2& at) {
        std::vector<std::string> names;
        for (const auto& hit : events->RaycastAll(at))
            names.push_back(hit.gameObject->name);
        return names;
    }
};

// A child lies in front of its parent and a later sibling in front of an earlier one with all its
// children, hence Front, Child, Back at (60, 60). Clear and Hidden come later still and cover
// everything, so they would lead each list if they counted.
TEST_F(EventSystemTest, HitsComeFrontFirstAndSkipWhatTakesNoHits) {
    auto* back = Add("Back", {0, 0, 400, 400});
    Add("Child", {50, 50, 100, 100}, &back->gameObject());
    Add("Front", {0, 0, 200, 200});
    Add("Clear", {0, 0, 400, 400})->raycastTarget = false;
    Add("Hidden", {0, 0, 400, 400})->gameObject().SetActive(false);
    EXPECT_THAT(HitNames({60, 60}), ElementsAre("Front", "Child", "Back"));
    EXPECT_THAT(HitNames({300, 300}), ElementsAre("Back"));
    EXPECT_TRUE(HitNames({500, 500}).empty());

    // A canvas sorted higher is in front even though it was made first... and a later one of equal order too.
    auto* popup = GameObject::Create("Popup");
    popup->AddComponent<Canvas>()->sortingOrder = 5;
    popup->AddComponent<RectTransform>();
    popup->AddComponent<GraphicRaycaster>();
    Add("Dialog", {0, 0, 100, 100}, popup);
    EXPECT_THAT(HitNames({60, 60}), ElementsAre("Dialog", "Front", "Child", "Back"));
}

// A canvas shown through a camera fills that camera's part of the screen, and takes no hits while
// the camera is off.
TEST_F(EventSystemTest, ACanvasShownThroughACameraFillsItsPartAndIsHitOnlyWhileItIsOn) {
    auto* camera = GameObject::Create("Side View")->AddComponent<Camera>();
    camera->rect = {0.5f, 0.f, 0.5f, 1.f};
    canvas->camera = camera;
    auto* fill = GameObject::Create("Fill", &canvasObject->transform())->AddComponent<RectTransform>();
    fill->anchorMin = {0.f, 0.f};
    fill->anchorMax = {1.f, 1.f};
    fill->sizeDelta = {0.f, 0.f};
    fill->gameObject().AddComponent<Graphic>();
    const Rect filled = fill->worldRect();
    EXPECT_EQ(filled.position(), Vector2(400.f, 0.f));
    EXPECT_EQ(filled.size(), Vector2(400.f, 600.f));
    EXPECT_THAT(HitNames({600, 300}), ElementsAre("Fill"));
    EXPECT_TRUE(HitNames({200, 300}).empty());
    camera->SetEnabled(false);
    EXPECT_TRUE(HitNames({600, 300}).empty());
}

// The panel's group also covers the button below it, so at first neither is hit. A group of the
// button's own that ignores its parents brings back the button alone. A disabled group has no
// effect, so at the end both are hit, the child first.
TEST_F(EventSystemTest, CanvasGroupsThatDoNotBlockLetHitsThroughUnlessABelowGroupIgnoresThem) {
    auto* panel = Add("Panel", {0, 0, 400, 400});
    auto* button = Add("Button", {0, 0, 100, 100}, &panel->gameObject());
    auto* group = panel->gameObject().AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_TRUE(HitNames({50, 50}).empty());
    auto* own = button->gameObject().AddComponent<CanvasGroup>();
    own->ignoreParentGroups = true;
    EXPECT_THAT(HitNames({50, 50}), ElementsAre("Button"));
    group->SetEnabled(false);
    own->ignoreParentGroups = false;
    EXPECT_THAT(HitNames({50, 50}), ElementsAre("Button", "Panel"));
}

// The move by (6, 5) is about 7.8 pixels, under the threshold of 10, so the release is a click.
// The move by 12 is over it and begins a drag, after which the release gives no click.
TEST_F(EventSystemTest, AShortPressIsAClickAndALongMoveADragDroppedOnTheTarget) {
    events->pixelDragThreshold = 10;
    Add<PointerRecorder>("Row", {0, 0, 100, 100});
    Add<PointerRecorder>("Target", {300, 0, 100, 100});

    // A move without a press comes first, which gives the enter on its own.
    events->ProcessPointer({50, 50}, false);
    events->ProcessPointer({50, 50}, true);
    events->ProcessPointer({56, 55}, true); // under the threshold
    events->ProcessPointer({56, 55}, false);
    EXPECT_THAT(journal, ElementsAre("Row.enter", "Row.down", "Row.up", "Row.click"));

    journal.clear();
    events->ProcessPointer({50, 50}, true);
    events->ProcessPointer({62, 50}, true);
    events->ProcessPointer({350, 50}, true);
    events->ProcessPointer({350, 50}, false);
    // The move that passes the threshold gives both begin and the first drag. Row gets its drag
    // before the pointer's exit is noted, and on release the target gets its drop before Row gets
    // its end. Row.enter is missing because the pointer never left Row after the click.
    EXPECT_THAT(journal, ElementsAre("Row.down", "Row.begin", "Row.drag", "Row.drag", "Row.exit",
                                     "Target.enter", "Row.up", "Target.drop", "Row.end"));
    // The list a drop reads: what stayed entered, then what was entered last.
    std::vector<GameObject*> hovered;
    for (const auto& entry : events->pointer().hovered)
        hovered.push_back(entry.Get());
    EXPECT_THAT(hovered, ElementsAre(canvasObject, GameObject::Find("Canvas/Target")));
}

// The request made from inside OnSelect is refused and logged, and First stays selected. The
// refusal lasts only as long as the change does: the same request made afterwards succeeds.
TEST_F(EventSystemTest, ASelectHandlerCannotReselectWhileTheSelectionIsChanging) {
    auto* first = Add<SelectionThief>("First", {0, 0, 10, 10});
    auto* second = Add("Second", {20, 0, 10, 10});
    first->other = &second->gameObject();
    events->SetSelectedGameObject(&first->gameObject());
    EXPECT_EQ(events->currentSelectedGameObject(), &first->gameObject());
    EXPECT_TRUE(logs.Contains(
        "EventSystem::SetSelectedGameObject::Already selecting an object; Second is not selected."));
    events->SetSelectedGameObject(&second->gameObject());
    EXPECT_EQ(events->currentSelectedGameObject(), &second->gameObject());
}

TEST_F(EventSystemTest, TabGoesDownAColumnAndWrapsToItsTopAndStopsOnNeighbourLoops) {
    Selectable* column[3];
    for (int i = 0; i < 3; ++i) {
        // Field 0 is the top one: y is 500, 400 and 300 for i = 0, 1 and 2.
        column[i] = Add<Selectable>(("Field " + std::to_string(i)).c_str(), {0, 500.f - 100.f * i, 100, 50});
        column[i]->navigationMode = Selectable::NavigationMode::Vertical;
    }
    // Starts at the bottom, so the first step forward must wrap to the top; the last step backward
    // wraps the other way.
    column[2]->Select();
    EXPECT_EQ(events->SelectNext(false), &column[0]->gameObject());
    EXPECT_EQ(events->SelectNext(false), &column[1]->gameObject());
    EXPECT_EQ(events->SelectNext(true), &column[0]->gameObject());
    EXPECT_EQ(events->SelectNext(true), &column[2]->gameObject());

    // Explicit neighbours that loop upwards and lead nowhere downwards.
    for (auto* s : column)
        s->navigationMode = Selectable::NavigationMode::Explicit;
    column[0]->selectOnUp = column[1];
    column[1]->selectOnUp = column[2];
    column[2]->selectOnUp = column[0];
    column[0]->Select();
    // With nothing below field 0, the search for the column's top follows selectOnUp from 0 to 1
    // to 2. The next would be 0 again, so it stops on 2; without that check it would go round for
    // ever.
    EXPECT_EQ(events->SelectNext(false), &column[2]->gameObject());
}

} // namespace
