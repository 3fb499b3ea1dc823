/*
 * Keeps a number within a range and converts between it, a pointer position on the track and the
 * anchors of the fill and handle. Pointer input goes through UpdateDrag to a 0..1 fraction, then
 * through SetNormalizedValue to Set, which clamps, stores, redraws and notifies in that order.
 * Navigation moves along the slider's axis change the value until it reaches an end; other moves
 * fall through to Selectable and change the selection.
 */
#include "engine/ui/Slider.h"

#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/ui/AxisEventData.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// Scene data sets the stored numbers as they are; Awake clamps them once all are known.
struct SliderFields {
    // Being a friend of Slider, this can bind the private numbers under their public names.
    // Writing these fields bypasses Set, so nothing is clamped, redrawn or notified.
    static void Register(TypeBuilder<Slider>& type) {
        type.Field("fillRect", &Slider::fillRect)
            .Field("handleRect", &Slider::handleRect)
            .Field("direction", &Slider::direction)
            .Field("minValue", &Slider::low)
            .Field("maxValue", &Slider::high)
            .Field("wholeNumbers", &Slider::whole)
            .Field("value", &Slider::current)
            .Field("onValueChanged", &Slider::onValueChanged)
            .Method("SetValue", &Slider::SetValue);
    }
};

ENGINE_REGISTER_TYPE(Engine::Slider, Engine::Selectable, "Engine.Slider") {
    SliderFields::Register(type);
}

void Slider::Awake() {
    Selectable::Awake();
    // Stored directly instead of through Set, so loading a scene does not fire onValueChanged. The
    // visuals are then updated even if clamping changed nothing.
    current = ClampValue(current);
    UpdateVisuals();
}

float Slider::ClampValue(float value) const {
    // std::clamp needs its bounds in order, and `low` may exceed `high`: with low 10 and high 0
    // the value is held within 0..10.
    float clamped = std::clamp(value, std::min(low, high), std::max(low, high));
    if (whole) clamped = std::round(clamped);
    return clamped;
}

void Slider::Set(float value, bool notify) {
    const float clamped = ClampValue(value);
    // Compares after clamping, so asking for 5 on a 0..1 slider already at 1 neither redraws nor
    // notifies.
    if (clamped == current) return;
    current = clamped;
    UpdateVisuals();
    // Comes last so that listeners find the new value and visuals in place, and may call SetValue
    // themselves.
    if (notify) onValueChanged.Invoke(current);
}

void Slider::SetMinValue(float value) {
    low = value;
    SetValue(current);
    // Needed even when the value stays the same, because its place in the range moves: 5 in 0..10
    // shows at 0.5, but in 0..20 at 0.25.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    high = value;
    SetValue(current);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    whole = value;
    SetValue(current);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    return Mathf::InverseLerp(low, high, current);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(Mathf::Lerp(low, high, value));
}

float Slider::stepSize() const {
    return whole ? 1.f : (high - low) * 0.1f;
}

void Slider::UpdateVisuals() {
    const int axis = AxisOf(direction);
    const bool reversed = IsReversed(direction);
    const float shown = normalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin = {0.f, 0.f};
        fill->anchorMax = {1.f, 1.f};
        if (reversed)
            fill->anchorMin[axis] = 1.f - shown;
        else
            fill->anchorMax[axis] = shown;
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->anchorMin = {0.f, 0.f};
        handle->anchorMax = {1.f, 1.f};
        handle->anchorMin[axis] = handle->anchorMax[axis] = reversed ? 1.f - shown : shown;
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    // The track is what the handle (or the fill) moves in; without either, the slider itself.
    const RectTransform* track = nullptr;
    if (const RectTransform* handle = handleRect.Get()) track = handle->parentRect();
    if (!track)
        if (const RectTransform* fill = fillRect.Get()) track = fill->parentRect();
    if (!track) track = GetComponent<RectTransform>();
    if (!track) return;
    const int axis = AxisOf(direction);
    const Rect area = track->rect();
    const float length = area.size()[axis];
    if (length <= 0.f) return;
    // Local position and track corner share the track's own space. On a track from -100 with
    // length 200, a local 50 gives 150/200 = 0.75; on a 0..10 range that sets 7.5, or 2.5 when
    // reversed.
    const float along = (track->ScreenToLocal(eventData.position)[axis] - area.position()[axis]) / length;
    const float fraction = Mathf::Clamp01(along);
    SetNormalizedValue(IsReversed(direction) ? 1.f - fraction : fraction);
}

// The base class selects and marks the press first; then the value jumps to the pressed point
// without waiting for a drag.
void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (isActiveAndEnabled() && IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnMove(AxisEventData& eventData) {
    if (!isActiveAndEnabled() || !IsInteractable()) {
        Selectable::OnMove(eventData);
        return;
    }
    const int axis = AxisOf(direction);
    // `up` and `down` are directions on screen, and `sign` maps them to the value: on a reversed
    // horizontal slider, moving right lowers it.
    const float sign = IsReversed(direction) ? -1.f : 1.f;
    const MoveDirection up = axis == 0 ? MoveDirection::Right : MoveDirection::Up;
    const MoveDirection down = axis == 0 ? MoveDirection::Left : MoveDirection::Down;
    // At the end of the range the move goes on to navigation instead. From 0.95 in 0..1, one move
    // right gives 1.05, clamped to exactly 1, and the next one leaves the slider.
    if (eventData.moveDir == up && current != (sign > 0 ? high : low)) {
        SetValue(current + sign * stepSize());
    } else if (eventData.moveDir == down && current != (sign > 0 ? low : high)) {
        SetValue(current - sign * stepSize());
    } else {
        Selectable::OnMove(eventData);
    }
}

} // namespace Engine
