/*
 * Turns pointer samples and navigation commands into handler calls on objects. ProcessPointer
 * raycasts, then drives Press, DragMove and Release from changes of the button, and ends with
 * UpdateHover; they share pointerData, which carries the gesture from one sample to the next.
 * Move, Submit and Cancel go to the selected object and ignore the pointer, while ProcessScroll
 * relies on the hover target left by the last ProcessPointer. Selection changes pass through
 * SetSelectedGameObject, whether they come from a press, Start or SelectNext.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/AxisEventData.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/ICancelHandler.h"
#include "engine/ui/IDeselectHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IDropHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IMoveHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/IScrollHandler.h"
#include "engine/ui/ISelectHandler.h"
#include "engine/ui/ISubmitHandler.h"
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <unordered_set>

namespace Engine {

ENGINE_REGISTER_TYPE(Engine::EventSystem, Engine::Behaviour, "Engine.EventSystem") {
    type.Field("pixelDragThreshold", &EventSystem::pixelDragThreshold)
        .Field("sendNavigationEvents", &EventSystem::sendNavigationEvents)
        .Field("firstSelectedGameObject", &EventSystem::firstSelectedGameObject);
}

namespace {
// Kept in the order of enabling, so the last entry is the current system and the one before it
// takes over when that is disabled. The pointers own nothing; OnDisable has to remove its entry.
std::vector<EventSystem*>& enabledSystems() {
    static std::vector<EventSystem*> systems;
    return systems;
}
StaticReset resetSystems{[] { enabledSystems().clear(); }};

bool IsAncestorOrSelf(const GameObject* ancestor, const GameObject* object) {
    for (; object; object = object->parent())
        if (object == ancestor) return true;
    return false;
}
} // namespace

EventSystem* EventSystem::current() {
    return enabledSystems().empty() ? nullptr : enabledSystems().back();
}

void EventSystem::OnEnable() {
    enabledSystems().push_back(this);
}

void EventSystem::OnDisable() {
    std::erase(enabledSystems(), this);
    // Leave no gesture half-done: whatever was entered or dragged hears its end.
    if (pointerData.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(pointerData.pointerDrag.Get(),
                                                [&](IEndDragHandler& h) { h.OnEndDrag(pointerData); });
    // Runs before the reset below, because the exits are sent from the hovered list inside
    // pointerData. A null hit shares no ancestor with anything, so each remaining entry leaves.
    UpdateHover(nullptr);
    pointerData = PointerEventData{this};
    held = false;
}

void EventSystem::Start() {
    if (GameObject* first = firstSelectedGameObject.Get()) SetSelectedGameObject(first);
}

// The old object hears OnDeselect while it is still the recorded selection; the new one hears
// OnSelect once it has been recorded. A null target only deselects, since Execute ignores null.
void EventSystem::SetSelectedGameObject(GameObject* target) {
    if (selecting) {
        Log::Error("EventSystem::SetSelectedGameObject::Already selecting an object; " +
                   (target ? target->name : std::string("nothing")) + " is not selected.");
        return;
    }
    if (target == selected.Get()) return;
    selecting = true;
    BaseEventData data(this);
    ExecuteEvents::Execute<IDeselectHandler>(selected.Get(),
                                             [&](IDeselectHandler& h) { h.OnDeselect(data); });
    selected = Ref<GameObject>(target);
    ExecuteEvents::Execute<ISelectHandler>(target, [&](ISelectHandler& h) { h.OnSelect(data); });
    selecting = false;
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& screenPoint) const {
    std::vector<RaycastResult> results;
    std::vector<int> rank; // raycaster order, so later canvases of equal sorting order are in front
    const auto& raycasters = GraphicRaycaster::All();
    for (std::size_t i = 0; i < raycasters.size(); ++i) {
        raycasters[i]->Raycast(screenPoint, results);
        // resize fills only the slots added by this raycaster. If the first adds two hits and the
        // second three, rank becomes 0, 0, 1, 1, 1.
        rank.resize(results.size(), static_cast<int>(i));
    }
    std::vector<std::size_t> order(results.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Compares sorting order, then raycaster, then depth, larger first each time. Depth therefore
    // counts only within one raycaster; full ties keep the order in which the hits were found.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (results[a].sortingOrder != results[b].sortingOrder)
            return results[a].sortingOrder > results[b].sortingOrder;
        if (rank[a] != rank[b]) return rank[a] > rank[b];
        return results[a].depth > results[b].depth;
    });
    std::vector<RaycastResult> sorted;
    sorted.reserve(order.size());
    for (std::size_t i : order)
        sorted.push_back(results[i]);
    return sorted;
}

void EventSystem::ProcessPointer(const Vector2& position, bool pressed) {
    pointerData.delta = position - pointerData.position;
    pointerData.position = position;
    const auto hits = RaycastAll(position);
    pointerData.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    GameObject* hit = pointerData.pointerCurrentRaycast.gameObject.Get();

    // held still describes the previous sample here, so Press runs once per press and DragMove
    // starts with the sample after it. For the samples up, down, down, up the calls are none,
    // Press, DragMove, then DragMove and Release, so the last movement reaches the drag before it
    // ends.
    if (pressed && !held) Press(hit);
    if (held) DragMove();
    if (!pressed && held) Release(hit);
    held = pressed;
    // While dragging, enter and exit still follow the pointer, so drop targets can highlight.
    UpdateHover(hit);
}

void EventSystem::Press(GameObject* hit) {
    PointerEventData& data = pointerData;
    data.eligibleForClick = true;
    data.delta = {0.f, 0.f};
    data.dragging = false;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    // Pressing elsewhere than the selected object deselects it.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(hit) != selected.Get()) SetSelectedGameObject(nullptr);

    // The nearest object up the ancestry that handles the down event becomes the pressed one.
    // Without one, the nearest click handler is recorded, so an object that handles only clicks
    // can still match in Release.
    GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    data.pointerPress = Ref<GameObject>(press);
    data.rawPointerPress = Ref<GameObject>(hit);
    data.pointerDrag = Ref<GameObject>(ExecuteEvents::GetEventHandler<IDragHandler>(hit));
}

void EventSystem::DragMove() {
    PointerEventData& data = pointerData;
    GameObject* drag = data.pointerDrag.Get();
    if (!drag) return;
    if (!data.dragging) {
        const Vector2 moved = data.position - data.pressPosition;
        const float threshold = static_cast<float>(pixelDragThreshold);
        // Squared lengths avoid a square root. With a threshold of 10, a move of (6, 7) gives 85
        // against 100 and waits; (6, 8) gives 100 and starts the drag. The distance counts from
        // the press point, so slow movement adds up over samples.
        if (moved.x * moved.x + moved.y * moved.y < threshold * threshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
        // A press that became a drag is no click; a pressed control other than the dragged one is let go.
        data.eligibleForClick = false;
        // Clearing pointerPress keeps Release from sending a second OnPointerUp. When the pressed
        // object is also the dragged one, it keeps the press and hears its up event on release.
        if (GameObject* press = data.pointerPress.Get(); press && press != drag) {
            ExecuteEvents::Execute<IPointerUpHandler>(press,
                                                      [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            data.pointerPress = nullptr;
            data.rawPointerPress = nullptr;
        }
    }
    if (data.IsPointerMoving())
        ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(GameObject* hit) {
    PointerEventData& data = pointerData;
    GameObject* press = data.pointerPress.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // A click needs the release to land on the same click handler as the press. Another child of
    // the same button still counts, because GetEventHandler climbs to the button.
    if (press && data.eligibleForClick &&
        ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit) == press) {
        ++data.clickCount;
        ExecuteEvents::Execute<IPointerClickHandler>(
            press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (data.dragging) {
        // The drop comes before the end of the drag, so its handler runs while dragging and
        // pointerDrag are still set. The drop climbs from the object under the pointer; the end
        // goes straight to the dragged object.
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(hit, [&](IDropHandler& h) { h.OnDrop(data); });
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(),
                                                [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    data.eligibleForClick = false;
    data.dragging = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
}

void EventSystem::UpdateHover(GameObject* hit) {
    PointerEventData& data = pointerData;
    GameObject* old = data.pointerEnter.Get();
    std::erase_if(data.hovered, [](const Ref<GameObject>& entry) { return !entry; });
    // A null old can also mean that the entered object was destroyed. With no hit either, the
    // method returns only if the list is empty, because surviving ancestors still need their exit.
    if (old == hit && (hit || data.hovered.empty())) return;
    // The deepest object both chains share keeps its state; everything below it changes.
    GameObject* common = nullptr;
    for (GameObject* at = old; at && !common; at = at->parent())
        if (IsAncestorOrSelf(at, hit)) common = at;
    // What was left goes out of the list and what was entered is appended leaf first, so after a
    // move within one parent the list ends with the newly entered objects (drop code reads that).
    auto left = [&](const Ref<GameObject>& entry) {
        GameObject* object = entry.Get();
        return !common || !IsAncestorOrSelf(object, common);
    };
    std::vector<Ref<GameObject>> exited;
    for (const auto& entry : data.hovered)
        if (left(entry)) exited.push_back(entry);
    std::erase_if(data.hovered, left);
    for (const auto& entry : exited)
        ExecuteEvents::Execute<IPointerExitHandler>(entry.Get(),
                                                    [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    data.pointerEnter = Ref<GameObject>(hit);
    // Moving from button A to button B in one panel makes the panel common. A gets its exit, B its
    // enter, and a list of A, panel, canvas becomes panel, canvas, B.
    for (GameObject* at = hit; at && at != common; at = at->parent()) {
        data.hovered.emplace_back(at);
        ExecuteEvents::Execute<IPointerEnterHandler>(
            at, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    }
}

void EventSystem::ProcessScroll(const Vector2& delta) {
    pointerData.scrollDelta = delta;
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(pointerData.pointerEnter.Get(),
                                                    [&](IScrollHandler& h) { h.OnScroll(pointerData); });
    // The delta holds a value only while the scroll is delivered, so later events do not see an
    // old wheel turn.
    pointerData.scrollDelta = {0.f, 0.f};
}

bool EventSystem::Move(MoveDirection direction) {
    if (!sendNavigationEvents || !selected) return false;
    AxisEventData data(this);
    data.moveDir = direction;
    // True when the selected object itself has an active handler; its ancestors are not tried.
    return ExecuteEvents::Execute<IMoveHandler>(selected.Get(), [&](IMoveHandler& h) { h.OnMove(data); });
}

bool EventSystem::Submit() {
    if (!sendNavigationEvents || !selected) return false;
    BaseEventData data(this);
    return ExecuteEvents::Execute<ISubmitHandler>(selected.Get(),
                                                  [&](ISubmitHandler& h) { h.OnSubmit(data); });
}

bool EventSystem::Cancel() {
    if (!sendNavigationEvents || !selected) return false;
    BaseEventData data(this);
    return ExecuteEvents::Execute<ICancelHandler>(selected.Get(),
                                                  [&](ICancelHandler& h) { h.OnCancel(data); });
}

GameObject* EventSystem::SelectNext(bool backwards) {
    GameObject* from = selected.Get();
    Selectable* control = from ? from->GetComponent<Selectable>() : nullptr;
    if (!control) return nullptr;
    Selectable* target = backwards ? control->FindSelectableOnUp() : control->FindSelectableOnDown();
    if (!target) {
        // Wrap: follow the other direction to its end. Neighbours that form a loop would never end,
        // so the walk stops at the first control seen twice.
        std::unordered_set<const Selectable*> seen{control};
        // In a column A, B, C with C selected and nothing below it, the walk goes up through B and
        // ends at A. A control without neighbours stays its own target, and the selection does not
        // change.
        target = control;
        while (Selectable* next = backwards ? target->FindSelectableOnDown() : target->FindSelectableOnUp()) {
            if (!seen.insert(next).second) break;
            target = next;
        }
    }
    if (target != control) SetSelectedGameObject(&target->gameObject());
    return selected.Get();
}

} // namespace Engine
