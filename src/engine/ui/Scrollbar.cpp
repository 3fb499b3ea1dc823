/*
 * Keeps a value from 0 to 1 and shows it by anchoring a handle within its track. Changes go
 * through Set, which rounds to the steps, moves the handle and notifies if asked. Dragging works
 * the other way, turning the pointer's place on the track into a value, with the offset taken in
 * OnBeginDrag keeping the grabbed point under the pointer.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace Engine {

struct ScrollbarFields {
    static void Register(TypeBuilder<Scrollbar>& type) {
        type.Field("handleRect", &Scrollbar::handleRect)
            .Field("direction", &Scrollbar::direction)
            .Field("value", &Scrollbar::current)
            .Field("size", &Scrollbar::handleSize)
            .Field("numberOfSteps", &Scrollbar::steps)
            .Field("onValueChanged", &Scrollbar::onValueChanged)
            .Method("SetValue", &Scrollbar::SetValue);
    }
};

ENGINE_REGISTER_TYPE(Engine::Scrollbar, Engine::Selectable, "Engine.Scrollbar") {
    ScrollbarFields::Register(type);
}

void Scrollbar::Awake() {
    Selectable::Awake();
    // The registered fields name the members themselves, not the setters, so the limits and steps
    // are applied here before the handle is first placed.
    handleSize = Mathf::Clamp01(handleSize);
    current = Stepped(current);
    UpdateVisuals();
}

float Scrollbar::Stepped(float value) const {
    float clamped = Mathf::Clamp01(value);
    if (steps > 1) {
        const float last = static_cast<float>(steps - 1);
        // With 5 steps the values lie 0.25 apart: 0.3 * 4 = 1.2 rounds to 1 and gives 0.25. A
        // count of 1 or less leaves the value continuous.
        clamped = std::round(clamped * last) / last;
    }
    return clamped;
}

void Scrollbar::Set(float value, bool notify) {
    const float stepped = Stepped(value);
    // Compared after rounding, so a small drag within the same step neither moves the handle nor
    // notifies.
    if (stepped == current) return;
    current = stepped;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(current);
}

void Scrollbar::SetSize(float value) {
    handleSize = Mathf::Clamp01(value);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int value) {
    steps = value;
    SetValue(current);
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.Get();
    if (!handle) return;
    const int axis = AxisOf(direction);
    // The handle travels over what the track leaves beside it.
    float low = current * (1.f - handleSize);
    // Value 0.25 with size 0.2 puts the low edge at 0.2; reversed, it is 1 - 0.2 - 0.2 = 0.6.
    if (IsReversed(direction)) low = 1.f - low - handleSize;
    // Across the bar the handle's anchors span the whole track; only the axis of travel is
    // narrowed.
    handle->anchorMin = {0.f, 0.f};
    handle->anchorMax = {1.f, 1.f};
    handle->anchorMin[axis] = low;
    handle->anchorMax[axis] = low + handleSize;
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    // Cleared first so that an offset from an earlier drag cannot carry over.
    grabOffset = 0.f;
    const RectTransform* handle = handleRect.Get();
    const RectTransform* track = handle ? handle->parentRect() : nullptr;
    if (!track) return;
    const int axis = AxisOf(direction);
    // Grabbed on the handle: keep that point under the pointer; elsewhere, centre the handle on it.
    if (handle->Contains(eventData.pressPosition))
        grabOffset = handle->ScreenToLocal(eventData.pressPosition)[axis] - handle->rect().center()[axis];
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    const RectTransform* handle = handleRect.Get();
    const RectTransform* track = handle ? handle->parentRect() : nullptr;
    if (!track) return;
    const int axis = AxisOf(direction);
    const Rect area = track->rect();
    const float length = area.size()[axis];
    const float travel = length * (1.f - handleSize);
    // A handle as long as the track has nowhere to go, and the division below would be by zero.
    if (travel <= 0.f) return;
    const float centre = track->ScreenToLocal(eventData.position)[axis] - grabOffset - area.position()[axis];
    // On a track 200 long with size 0.2 the handle is 40 and travels 160, so a centre at 100 gives
    // (100 - 20) / 160 = 0.5.
    const float fraction = (centre - length * handleSize * 0.5f) / travel;
    SetValue(IsReversed(direction) ? 1.f - fraction : fraction);
}

} // namespace Engine
