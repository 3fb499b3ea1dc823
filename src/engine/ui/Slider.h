#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/FillDirection.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class RectTransform;

// A value between `minValue` and `maxValue`, set by pressing or dragging along the slider or by
// navigation; the fill and the handle show it.
class Slider : public Selectable, public IDragHandler {
public:
    using Direction = FillDirection;

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    // Fired with the new value, only when the value really changes through SetValue.
    UIEvent<float> onValueChanged;

    float minValue() const { return low; }
    float maxValue() const { return high; }
    bool wholeNumbers() const { return whole; }
    // Each re-clamps the value, telling listeners when that changes it.
    void SetMinValue(float value);
    void SetMaxValue(float value);
    void SetWholeNumbers(bool value);

    float value() const { return current; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;

    // Clamps what the scene data gave, whatever order its fields came in.
    void Awake() override;

private:
    friend struct SliderFields;

    float ClampValue(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    // Step for one navigation move: one whole number, or a tenth of the range.
    float stepSize() const;

    float low = 0.f;
    float high = 1.f;
    bool whole = false;
    float current = 0.f;
};

} // namespace Engine
