#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/FillDirection.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class RectTransform;

// A handle of length `size` (a fraction of the track) at position `value` (0..1), dragged by the
// pointer; optionally in `numberOfSteps` steps.
class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler {
public:
    using Direction = FillDirection;

    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    // Fired with the new value, only when the value really changes through SetValue.
    UIEvent<float> onValueChanged;

    float value() const { return current; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float size() const { return handleSize; }
    void SetSize(float value);
    int numberOfSteps() const { return steps; }
    void SetNumberOfSteps(int value);

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void Awake() override;

private:
    friend struct ScrollbarFields;

    float Stepped(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();

    float current = 0.f;
    float handleSize = 0.2f;
    int steps = 0;
    float grabOffset = 0.f; // where on the handle the drag took hold, in track units
};

} // namespace Engine
