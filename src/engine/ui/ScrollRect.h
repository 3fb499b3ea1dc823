#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IScrollHandler.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class RectTransform;
class Scrollbar;

// Shows part of `content` through `viewport`, moved by dragging, by the wheel and by its scrollbars.
// Normalised positions run from 0 (left, bottom) to 1 (right, top).
class ScrollRect : public Behaviour,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Clamped };

    Ref<RectTransform> content;
    // The visible area; this object's own rectangle when not set.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Clamped;
    // Canvas units moved per wheel step.
    float scrollSensitivity = 1.f;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    // Fired with the normalised position whenever the content has moved.
    UIEvent<Vector2> onValueChanged;

    // The area shown: `viewport`, or this object's own rectangle.
    RectTransform* viewRect() const;
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(const Vector2& value);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedAlong(0, value); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedAlong(1, value); }

    // Whether every scroll view's viewport holding `object` shows `screenPoint`: what a viewport clips
    // away is not drawn, so it takes no pointer either.
    static bool ShowsThrough(const GameObject& object, const Vector2& screenPoint);

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void OnEnable() override;
    // Keeps the scrollbars and listeners up to date with the content.
    void LateUpdate() override;

private:
    struct Bounds {
        Vector2 min, max;
    };
    // The view's and the content's extents in the content's parent's units.
    bool Measure(Bounds& view, Bounds& contentBounds) const;
    void SetNormalizedAlong(int axis, float value);
    void MoveContentTo(Vector2 anchoredPosition);
    Vector2 ClampOffset(const Bounds& view, const Bounds& contentBounds) const;
    void SyncScrollbars();

    bool dragging = false;
    Vector2 pointerStart{0.f, 0.f};
    Vector2 contentStart{0.f, 0.f};
    Vector2 reportedPosition{-1.f, -1.f};
};

} // namespace Engine
