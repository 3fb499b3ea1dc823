/*
 * Turns anchors, pivot, offset and size into rectangles on screen. Place resolves an element
 * against its parent's rectangle, rect() restates the result relative to the pivot, and Frame
 * chains origin and scale from the root down; the screen-space queries combine the two.
 * UpdateLayoutState then copies the result into the Transform, after first taking in any move made
 * there by other code. While a SteadyPass lives, rect() and Frame() keep their results under the
 * pass's number, so sizes, anchors and pivots must not change until it ends.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"

#include <cmath>

namespace Engine {

ENGINE_REGISTER_TYPE(Engine::RectTransform, Engine::Component, "Engine.RectTransform") {
    type.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
}

namespace {

// A root canvas that fills the screen; world-space canvases keep their own size.
const Canvas* ScreenCanvas(const GameObject& object) {
    const auto* canvas = object.GetComponent<Canvas>();
    return canvas && canvas->renderMode != Canvas::RenderMode::WorldSpace ? canvas : nullptr;
}

Vector2 Planar(const Vector3& v) {
    return {v.x, v.y};
}

} // namespace

void RectTransform::OnEnable() {
    LayoutRebuilder::MarkLayoutForRebuild(*this);
}

void RectTransform::OnDisable() {
    LayoutRebuilder::MarkLayoutForRebuild(*this);
}

RectTransform* RectTransform::parentRect() const {
    const GameObject* parent = gameObject().parent();
    if (!parent) return nullptr;
    // The cached component counts only while the parent object is the same and the reference still
    // resolves. A parent without a RectTransform is therefore looked up again on each call.
    if (parent == cachedParentObject)
        if (RectTransform* cached = cachedParentRect.Get()) return cached;
    cachedParentObject = parent;
    cachedParentRect = Ref<RectTransform>(parent->GetComponent<RectTransform>());
    return cachedParentRect.Get();
}

Rect RectTransform::ParentRect() const {
    if (const RectTransform* parent = parentRect()) return parent->rect();
    // A root element is placed in the screen, whose origin is its bottom left corner.
    const Vector2 screen = Canvas::ScreenSize();
    return {0.f, 0.f, screen.x, screen.y};
}

void RectTransform::Place(Vector2& pivotInParent, Vector2& size) const {
    if (!parentRect()) {
        // A root screen canvas ignores its anchors and sizeDelta. Its size is in canvas units but
        // its pivot is in pixels: a pixel rectangle of 1920 by 1080 at the origin with scale
        // factor 2 gives size 960 by 540 and, for a centred pivot, position (960, 540).
        if (const Canvas* canvas = ScreenCanvas(gameObject())) {
            const Rect filled = canvas->pixelRect();
            size = filled.size() / canvas->effectiveScaleFactor();
            pivotInParent = filled.position() + filled.size() * pivot;
            return;
        }
    }
    const Rect parent = ParentRect();
    const Vector2 parentMin = parent.position();
    const Vector2 parentSize = parent.size();
    const Vector2 anchorLow = parentMin + parentSize * anchorMin;
    const Vector2 anchorHigh = parentMin + parentSize * anchorMax;
    // Along one axis, a parent from -100 to 100 with anchors 0 and 1 and sizeDelta -20 gives size
    // 180. With pivot 0.5 the anchor reference point is 0, to which anchoredPosition is added.
    size = (anchorHigh - anchorLow) + sizeDelta;
    pivotInParent = anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition;
}

// A nested pass joins the one already running and shares its kept results. Each outermost pass
// takes a new number, which makes everything kept by earlier passes stale without visiting the
// elements.
RectTransform::SteadyPass::SteadyPass() : outermost(steadyPass == 0) {
    if (outermost) steadyPass = ++lastPass;
}

RectTransform::SteadyPass::~SteadyPass() {
    if (outermost) steadyPass = 0;
}

Rect RectTransform::rect() const {
    // Outside a pass nothing is kept, so the rectangle is worked out afresh, which in turn asks
    // the parent for its own.
    if (steadyPass != 0 && rectKeptIn == steadyPass) return keptRect;
    Vector2 pivotInParent, size;
    Place(pivotInParent, size);
    const Rect worked{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    if (steadyPass != 0) {
        keptRect = worked;
        rectKeptIn = steadyPass;
    }
    return worked;
}

RectTransform::ScreenFrame RectTransform::Frame() const {
    if (steadyPass != 0 && frameKeptIn == steadyPass) return keptFrame;
    const ScreenFrame worked = WorkOutFrame();
    if (steadyPass != 0) {
        keptFrame = worked;
        frameKeptIn = steadyPass;
    }
    return worked;
}

RectTransform::ScreenFrame RectTransform::WorkOutFrame() const {
    Vector2 pivotInParent, size;
    Place(pivotInParent, size);
    const RectTransform* parent = parentRect();
    // The recursion ends at an element whose parent has no RectTransform. Its frame comes from the
    // screen canvas, from the world-space canvas's own Transform, or from its placement in the
    // screen, tested in that order.
    if (!parent) {
        if (const Canvas* canvas = ScreenCanvas(gameObject()))
            return {pivotInParent, Vector2(canvas->effectiveScaleFactor())};
        if (gameObject().GetComponent<Canvas>()) // world space: its own transform
            return {Planar(transform().position()), Planar(transform().lossyScale())};
        return {pivotInParent, Planar(transform().localScale)};
    }
    // The pivot is in the parent's units, so it is scaled by the parent's frame before this
    // element's own scale joins in. Under origin (960, 540) and scale 2, a pivot at (10, 0) lands
    // on (980, 540).
    const ScreenFrame above = parent->Frame();
    return {above.origin + above.scale * pivotInParent, above.scale * Planar(transform().localScale)};
}

Rect RectTransform::worldRect() const {
    const ScreenFrame frame = Frame();
    const Rect local = rect();
    // The local corner is relative to the pivot, which is the frame's origin. With origin x 100,
    // scale -1, pivot 0 and width 50, the corner is 100 and the extent -50, so the result runs
    // from 50 to 100.
    const Vector2 corner = frame.origin + frame.scale * local.position();
    const Vector2 extent = frame.scale * local.size();
    // Negative scales flip the rectangle; keep the result's size positive.
    return Rect::MinMaxRect(std::min(corner.x, corner.x + extent.x), std::min(corner.y, corner.y + extent.y),
                            std::max(corner.x, corner.x + extent.x), std::max(corner.y, corner.y + extent.y));
}

bool RectTransform::Contains(const Vector2& screenPoint) const {
    return worldRect().Contains(screenPoint);
}

Vector2 RectTransform::screenPosition() const {
    return Frame().origin;
}

void RectTransform::SetScreenPosition(const Vector2& screenPoint) {
    const RectTransform* parent = parentRect();
    if (!parent) {
        // For a plain root element the space it is placed in is the screen, so the pixel
        // difference is added unscaled.
        anchoredPosition += screenPoint - screenPosition();
        return;
    }
    const ScreenFrame above = parent->Frame();
    // anchoredPosition is in the parent's units, so the parent's scale converts the pixels, not
    // this element's own. A zero scale has no inverse, and the position then stays as it is.
    if (above.scale.x == 0.f || above.scale.y == 0.f) return;
    anchoredPosition += (screenPoint - screenPosition()) / above.scale;
}

Vector2 RectTransform::ScreenToLocal(const Vector2& screenPoint) const {
    const ScreenFrame frame = Frame();
    if (frame.scale.x == 0.f || frame.scale.y == 0.f) return {0.f, 0.f};
    return (screenPoint - frame.origin) / frame.scale;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    const Rect parent = ParentRect();
    // Solves Place's size formula for sizeDelta: with a parent 400 wide and anchors 0.25 and 0.75
    // the span is 200, so a size of 250 needs a sizeDelta of 50.
    const float span = (anchorMax[i] - anchorMin[i]) * (i == 0 ? parent.width : parent.height);
    sizeDelta[i] = size - span;
}

void RectTransform::UpdateLayoutState() {
    Vector2 pivotInParent, size;
    Place(pivotInParent, size);
    Vector3& local = transform().localPosition;
    // A canvas standing in the world is placed by its own Transform, not by the screen.
    const bool placedInWorld = !parentRect() && !ScreenCanvas(gameObject()) && gameObject().GetComponent<Canvas>();
    // Code that moved the Transform since the last pass moved the element.
    if (wroteTransform && parentRect() && Planar(local) != writtenPosition) {
        // This must come before the Transform is overwritten below, or the outside move would be
        // lost. The wroteTransform test keeps the Transform's initial position from counting as a
        // move, and Place runs again because its input has just changed.
        anchoredPosition += Planar(local) - writtenPosition;
        Place(pivotInParent, size);
    }
    if (!placedInWorld) {
        local.x = pivotInParent.x;
        local.y = pivotInParent.y;
    }
    // A screen canvas scales its tree, so Transform positions below it are screen positions.
    if (!parentRect())
        if (const Canvas* canvas = ScreenCanvas(gameObject())) {
            const float scale = canvas->effectiveScaleFactor();
            transform().localScale = {scale, scale, 1.f};
        }
    // Remembers what was written so that the next pass can tell an outside move from this one.
    writtenPosition = pivotInParent;
    wroteTransform = true;
    if (size != reportedSize) {
        // reportedSize starts negative, so the first pass only records the size. It is stored
        // before the event fires, so a listener that runs this method again does not report the
        // same size twice.
        const bool first = reportedSize.x < 0.f;
        reportedSize = size;
        if (!first) {
            // The layout this rectangle is part of may have to make room for it.
            LayoutRebuilder::MarkLayoutForRebuild(*this);
            dimensionsChanged.Invoke();
        }
    }
}

} // namespace Engine
