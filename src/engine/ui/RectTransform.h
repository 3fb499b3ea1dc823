#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/ui/LayoutComponents.h"

#include <cstdint>

namespace Engine {

// The rectangle of a user-interface object, placed by anchors in its parent's rectangle.
// Units are canvas units; screen positions are pixels with the origin at the bottom left.
// The layout pass writes the pivot's position into the object's Transform (localPosition x, y), and
// a Transform moved by code since that write moves `anchoredPosition` by the same amount.
class RectTransform final : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    // Fractions of the parent's rectangle; equal corners pin a point, different ones stretch.
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    // The fixed point of the rectangle, as a fraction of its size.
    Vector2 pivot{0.5f, 0.5f};
    // The pivot's offset from the anchor reference point.
    Vector2 anchoredPosition{0.f, 0.f};
    // Size beyond the anchored span (the whole size for pinned anchors).
    Vector2 sizeDelta{100.f, 100.f};

    // Fired by the layout pass when the computed size has changed since the last pass.
    Event<> dimensionsChanged;

    // Relative to the pivot, in canvas units.
    Rect rect() const;
    // On screen, in pixels (the canvas scale factor and object scales applied).
    Rect worldRect() const;
    bool Contains(const Vector2& screenPoint) const;

    // Where the pivot is on screen; setting it moves `anchoredPosition`.
    Vector2 screenPosition() const;
    void SetScreenPosition(const Vector2& screenPoint);
    // A screen point in this rectangle's units, relative to its pivot.
    Vector2 ScreenToLocal(const Vector2& screenPoint) const;

    // Gives the rectangle `size` along `axis` without moving its anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The parent object's RectTransform, if any.
    RectTransform* parentRect() const;

    // The layout elements, controllers and groups on this object.
    LayoutComponents& layoutParts() const { return parts; }

    // Layout pass: syncs the Transform and reports a size change.
    void UpdateLayoutState();

    // Switching the object on or off changes the layout it is part of.
    void OnEnable() override;
    void OnDisable() override;

    // While one lives, each rectangle is worked out once and kept: for passes that read the
    // rectangles (hit testing, syncing the Transforms) and change no size, anchor or pivot.
    class SteadyPass {
    public:
        SteadyPass();
        ~SteadyPass();
        SteadyPass(const SteadyPass&) = delete;
        SteadyPass& operator=(const SteadyPass&) = delete;

    private:
        bool outermost;
    };

private:
    // Maps rect-local coordinates (relative to the pivot) to screen pixels.
    struct ScreenFrame {
        Vector2 origin;
        Vector2 scale;
    };
    ScreenFrame Frame() const;
    ScreenFrame WorkOutFrame() const;
    // The pivot's position in the parent's rect-local coordinates, and the size.
    void Place(Vector2& pivotInParent, Vector2& size) const;
    Rect ParentRect() const;

    // The parent's RectTransform, looked up again only when the parent object changes or it is gone.
    mutable const GameObject* cachedParentObject = nullptr;
    mutable Ref<RectTransform> cachedParentRect;
    mutable LayoutComponents parts;
    // What the steady pass numbered `keptIn` worked out; 0 is no pass.
    inline static std::uint64_t steadyPass = 0;
    inline static std::uint64_t lastPass = 0;
    mutable std::uint64_t rectKeptIn = 0;
    mutable Rect keptRect;
    mutable std::uint64_t frameKeptIn = 0;
    mutable ScreenFrame keptFrame;
    Vector2 reportedSize{-1.f, -1.f};
    Vector2 writtenPosition{0.f, 0.f};
    bool wroteTransform = false;
};

} // namespace Engine
