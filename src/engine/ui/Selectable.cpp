/*
 * Turns pointer, selection and move events into a visual state and into navigation between
 * controls. The event handlers set flags, RefreshState reduces them to one state, and
 * DoStateTransition runs only when that state differs from the one last shown. Enabled controls
 * list themselves in one shared vector, which FindSelectable searches for a neighbour. The
 * selection itself is held by the EventSystem: Select and OnPointerDown ask it for a change, and
 * hasSelection mirrors the outcome. A subclass overriding OnEnable or OnDisable has to call the
 * base version, or the shared list goes wrong.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/StaticResets.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/AxisEventData.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {

ENGINE_REGISTER_TYPE(Engine::Selectable, Engine::Behaviour, "Engine.Selectable") {
    type.Field("interactable", &Selectable::interactable)
        .Field("transition", &Selectable::transition)
        .Field("colors", &Selectable::colors)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("navigationMode", &Selectable::navigationMode)
        .Field("selectOnUp", &Selectable::selectOnUp)
        .Field("selectOnDown", &Selectable::selectOnDown)
        .Field("selectOnLeft", &Selectable::selectOnLeft)
        .Field("selectOnRight", &Selectable::selectOnRight)
        .Method("Select", &Selectable::Select);
}

namespace {
// Holds plain pointers without owning them, so OnDisable must remove each one that OnEnable added.
// The static sits inside a function so that it is constructed on first use, whatever the order of
// static initialisation.
std::vector<Selectable*>& enabledSelectables() {
    static std::vector<Selectable*> all;
    return all;
}
StaticReset resetSelectables{[] { enabledSelectables().clear(); }};

Color Scaled(const Color& color, float multiplier) {
    return {color.r * multiplier, color.g * multiplier, color.b * multiplier, color.a * multiplier};
}
} // namespace

// Returns the live list, not a copy: enabling or disabling a control while looping over it
// invalidates the iterators.
const std::vector<Selectable*>& Selectable::allSelectables() {
    return enabledSelectables();
}

// A graphic set beforehand wins; the one on the same object is only the fallback.
void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = Ref<Graphic>(GetComponent<Graphic>());
}

void Selectable::OnEnable() {
    enabledSelectables().push_back(this);
    // The object may have been selected while this control was disabled and had its flag cleared,
    // so the flag is read back from the event system.
    if (EventSystem* system = EventSystem::current())
        hasSelection = system->currentSelectedGameObject() == &gameObject();
    RefreshState();
}

void Selectable::OnDisable() {
    std::erase(enabledSelectables(), this);
    // Clears the flags because an exit, release or deselect may not reach a disabled control,
    // which would otherwise come back looking pressed or hovered.
    isPointerInside = isPointerDown = hasSelection = false;
    // Makes the next RefreshState apply its tint even if the state equals the last one shown.
    stateShown = false;
}

void Selectable::LateUpdate() {
    RefreshState();
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(gameObject());
}

// The order of the tests is the priority: a control that is selected, hovered and pressed at once
// reports Pressed, and after the release Selected rather than Highlighted.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown) return SelectionState::Pressed;
    if (hasSelection) return SelectionState::Selected;
    if (isPointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

// Cheap enough to call every frame, since it returns early while the state stays the same. For the
// same reason a change to `colors` alone shows up only with the next change of state.
void Selectable::RefreshState() {
    const SelectionState state = currentSelectionState();
    if (stateShown && state == shownState) return;
    shownState = state;
    stateShown = true;
    DoStateTransition(state);
}

void Selectable::DoStateTransition(SelectionState state) {
    Graphic* graphic = targetGraphic.Get();
    if (transition != Transition::ColorTint || !graphic) return;
    // The state's numeric value is the index here, so this order must match the SelectionState
    // enum: Pressed is 2 and picks pressedColor. A new state needs an entry at the same place.
    const Color* tints[] = {&colors.normalColor, &colors.highlightedColor, &colors.pressedColor,
                            &colors.selectedColor, &colors.disabledColor};
    graphic->CrossFadeColor(Scaled(*tints[static_cast<int>(state)], colors.colorMultiplier));
}

void Selectable::Select() {
    EventSystem* system = EventSystem::current();
    // Does nothing while a selection change is already under way, so a handler of that change
    // cannot start another inside it.
    if (!system || system->alreadySelecting()) return;
    system->SetSelectedGameObject(&gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (!IsInteractable()) return;
    // With navigation off, a press still shows as pressed but leaves the selection where it was.
    if (navigationMode != NavigationMode::None && eventData.eventSystem)
        eventData.eventSystem->SetSelectedGameObject(&gameObject());
    isPointerDown = true;
    RefreshState();
}

// Has no interactable check, unlike the press, so a control disabled while held down still drops
// its pressed flag.
void Selectable::OnPointerUp(PointerEventData&) {
    isPointerDown = false;
    RefreshState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside = true;
    RefreshState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside = false;
    RefreshState();
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection = true;
    RefreshState();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection = false;
    RefreshState();
}

void Selectable::OnMove(AxisEventData& eventData) {
    Selectable* target = nullptr;
    switch (eventData.moveDir) {
    case MoveDirection::Left:
        target = FindSelectableOnLeft();
        break;
    case MoveDirection::Right:
        target = FindSelectableOnRight();
        break;
    case MoveDirection::Up:
        target = FindSelectableOnUp();
        break;
    case MoveDirection::Down:
        target = FindSelectableOnDown();
        break;
    case MoveDirection::None:
        break;
    }
    // An explicit neighbour comes back unchecked, so it is tested here. If it cannot be used, the
    // event stays unused and no other neighbour is searched for.
    if (target && target->isActiveAndEnabled() && target->IsInteractable()) {
        eventData.Use();
        target->Select();
    }
}

// Explicit mode returns the reference as set, even when it is null, and never falls back to
// searching. Horizontal and None give no neighbour upwards. The other three directions follow the
// same pattern.
Selectable* Selectable::FindSelectableOnUp() const {
    if (navigationMode == NavigationMode::Explicit) return selectOnUp.Get();
    if (navigationMode == NavigationMode::Vertical || navigationMode == NavigationMode::Automatic)
        return FindSelectable({0.f, 1.f});
    return nullptr;
}

Selectable* Selectable::FindSelectableOnDown() const {
    if (navigationMode == NavigationMode::Explicit) return selectOnDown.Get();
    if (navigationMode == NavigationMode::Vertical || navigationMode == NavigationMode::Automatic)
        return FindSelectable({0.f, -1.f});
    return nullptr;
}

Selectable* Selectable::FindSelectableOnLeft() const {
    if (navigationMode == NavigationMode::Explicit) return selectOnLeft.Get();
    if (navigationMode == NavigationMode::Horizontal || navigationMode == NavigationMode::Automatic)
        return FindSelectable({-1.f, 0.f});
    return nullptr;
}

Selectable* Selectable::FindSelectableOnRight() const {
    if (navigationMode == NavigationMode::Explicit) return selectOnRight.Get();
    if (navigationMode == NavigationMode::Horizontal || navigationMode == NavigationMode::Automatic)
        return FindSelectable({1.f, 0.f});
    return nullptr;
}

// Scores each candidate by its centre's offset from the starting edge. Going right, an offset of
// (100, 0) scores 100/10000 = 0.01, (100, 100) scores 100/20000 = 0.005 and (50, 0) scores 0.02,
// so the last one wins. On equal scores the control enabled earlier is kept. Returns null when
// nothing lies that way.
Selectable* Selectable::FindSelectable(const Vector2& direction) const {
    const RectTransform* own = GetComponent<RectTransform>();
    if (!own) return nullptr;
    // From the middle of the edge facing that way, so controls beside this one score low.
    const Rect from = own->worldRect();
    const Vector2 start = from.center() + direction * (from.size() * 0.5f);
    Selectable* best = nullptr;
    float bestScore = 0.f;
    for (Selectable* other : enabledSelectables()) {
        // Controls with navigation off are never found by searching, though an explicit reference
        // can still lead to them.
        if (other == this || !other->IsInteractable() || other->navigationMode == NavigationMode::None)
            continue;
        const RectTransform* rect = other->GetComponent<RectTransform>();
        if (!rect) continue;
        const Vector2 toOther = rect->worldRect().center() - start;
        const float along = direction.x * toOther.x + direction.y * toOther.y;
        // Drops whatever lies behind or exactly sideways. It also drops a zero offset, which would
        // make the score below divide by zero.
        if (along <= 0.f) continue;
        // Favours controls straight ahead and near: the cosine over the distance.
        const float score = along / (toOther.x * toOther.x + toOther.y * toOther.y);
        if (score > bestScore) {
            bestScore = score;
            best = other;
        }
    }
    return best;
}

} // namespace Engine
