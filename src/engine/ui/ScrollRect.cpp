/*
 * Moves a content rectangle behind a viewport in answer to dragging, the wheel and scrollbars.
 * Measure brings both rectangles into the units of the content's parent, where differences can be
 * added straight to anchoredPosition. Each of those inputs ends in MoveContentTo, which applies
 * the move, clamps it and then syncs the scrollbars. SyncScrollbars also runs in LateUpdate and
 * fires onValueChanged when the normalised position differs from the last one reported.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

namespace Engine {

ENGINE_REGISTER_TYPE(Engine::ScrollRect, Engine::Behaviour, "Engine.ScrollRect") {
    type.Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar)
        .Field("verticalScrollbar", &ScrollRect::verticalScrollbar)
        .Field("onValueChanged", &ScrollRect::onValueChanged);
}

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* set = viewport.Get()) return set;
    return GetComponent<RectTransform>();
}

bool ScrollRect::Measure(Bounds& view, Bounds& contentBounds) const {
    const RectTransform* moved = content.Get();
    const RectTransform* shown = viewRect();
    const RectTransform* frame = moved ? moved->parentRect() : nullptr;
    // The content needs a parent with a RectTransform, since that gives the common units. On false
    // the outputs are not filled, so callers must stop.
    if (!moved || !shown || !frame) return false;
    auto toFrame = [&](const Rect& screen) {
        const Vector2 a = frame->ScreenToLocal(screen.position());
        const Vector2 b = frame->ScreenToLocal(screen.position() + screen.size());
        // A negative scale can swap the corners, so they are put in order again.
        return Bounds{glm::min(a, b), glm::max(a, b)};
    };
    view = toFrame(shown->worldRect());
    contentBounds = toFrame(moved->worldRect());
    return true;
}

bool ScrollRect::ShowsThrough(const GameObject& object, const Vector2& screenPoint) {
    for (const ScrollRect* scroll : object.GetComponentsInParent<ScrollRect>(true)) {
        // A scroll view that is switched off clips nothing. An enabled one clips only objects
        // within its viewport's tree, so a scrollbar placed beside the viewport still takes the
        // pointer.
        const RectTransform* shown = scroll->isActiveAndEnabled() ? scroll->viewRect() : nullptr;
        if (shown && object.transform().IsChildOf(shown->transform()) && !shown->Contains(screenPoint))
            return false;
    }
    return true;
}

Vector2 ScrollRect::normalizedPosition() const {
    Bounds view, bounds;
    if (!Measure(view, bounds)) return {0.f, 0.f};
    Vector2 position{0.f, 0.f};
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = (bounds.max[axis] - bounds.min[axis]) - (view.max[axis] - view.min[axis]);
        // With a view from 0 to 100 and content from -50 to 250, 200 units are hidden and the
        // position is 50 / 200 = 0.25. Content that fits has nothing to divide by, so it reports
        // one end or the other.
        if (hidden > 0.f)
            position[axis] = (view.min[axis] - bounds.min[axis]) / hidden;
        else
            position[axis] = view.min[axis] > bounds.min[axis] ? 1.f : 0.f;
    }
    return position;
}

void ScrollRect::SetNormalizedPosition(const Vector2& value) {
    SetNormalizedAlong(0, value.x);
    SetNormalizedAlong(1, value.y);
}

void ScrollRect::SetNormalizedAlong(int axis, float value) {
    Bounds view, bounds;
    RectTransform* moved = content.Get();
    if (!Measure(view, bounds)) return;
    const float hidden = (bounds.max[axis] - bounds.min[axis]) - (view.max[axis] - view.min[axis]);
    // The inverse of normalizedPosition: for a view from 0 to 100, content 300 long and value
    // 0.25, the content's low edge belongs at -50. Content that fits is aimed at the view's low
    // edge whatever the value, before clamping.
    const float wantedMin = view.min[axis] - value * std::max(hidden, 0.f);
    Vector2 position = moved->anchoredPosition;
    position[axis] += wantedMin - bounds.min[axis];
    MoveContentTo(position);
}

// Returns the shift that brings the content back within its limits. The content must be set, which
// MoveContentTo ensures.
Vector2 ScrollRect::ClampOffset(const Bounds& view, const Bounds& bounds) const {
    Vector2 offset{0.f, 0.f};
    if (movementType == MovementType::Unrestricted) return offset;
    const RectTransform* moved = content.Get();
    for (int axis = 0; axis < 2; ++axis) {
        float low = bounds.min[axis], high = bounds.max[axis];
        // Content smaller than the view sits in it by its pivot.
        const float excess = (view.max[axis] - view.min[axis]) - (high - low);
        // The range is widened to the view's length, so only one position satisfies the tests
        // below. For content from 0 to 60 in a view from 0 to 100 with pivot 1, the range becomes
        // -40 to 60 and the shift is 40, leaving the content against the high edge.
        if (excess > 0.f) {
            low -= excess * moved->pivot[axis];
            high += excess * (1.f - moved->pivot[axis]);
        }
        // The range is at least as long as the view, so a gap can exist at only one end.
        if (low > view.min[axis])
            offset[axis] = view.min[axis] - low;
        else if (high < view.max[axis])
            offset[axis] = view.max[axis] - high;
    }
    return offset;
}

void ScrollRect::MoveContentTo(Vector2 anchoredPosition) {
    RectTransform* moved = content.Get();
    if (!moved) return;
    // An axis that does not scroll keeps its present position, though the clamp below still covers
    // both axes.
    if (!horizontal) anchoredPosition.x = moved->anchoredPosition.x;
    if (!vertical) anchoredPosition.y = moved->anchoredPosition.y;
    moved->anchoredPosition = anchoredPosition;
    Bounds view, bounds;
    // Measured after the move, because the clamp corrects the new position.
    if (Measure(view, bounds)) moved->anchoredPosition += ClampOffset(view, bounds);
    SyncScrollbars();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    const RectTransform* shown = viewRect();
    RectTransform* moved = content.Get();
    if (!shown || !moved || !isActiveAndEnabled()) return;
    const RectTransform* frame = moved->parentRect();
    if (!frame) return;
    // The pointer is kept in the parent's units, not the content's, because the content's own
    // space moves during the drag.
    pointerStart = frame->ScreenToLocal(eventData.position);
    contentStart = moved->anchoredPosition;
    dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* moved = content.Get();
    if (!dragging || !moved || !isActiveAndEnabled()) return;
    const RectTransform* frame = moved->parentRect();
    if (!frame) return;
    // Worked out from the start of the drag rather than from the last event, so overshoot does not
    // build up: a pointer 50 units past the limit must come back those 50 before the content
    // leaves the edge.
    MoveContentTo(contentStart + (frame->ScreenToLocal(eventData.position) - pointerStart));
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    RectTransform* moved = content.Get();
    if (!moved || !isActiveAndEnabled()) return;
    Vector2 delta = eventData.scrollDelta;
    // Turning the wheel up brings the top into view.
    delta.y = -delta.y;
    // A view that scrolls one way only takes either wheel axis for it.
    if (vertical && !horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0.f;
    } else if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0.f;
    }
    // With a sensitivity of 20, a scrollDelta of (0, 1) lowers the content by 20 units, which
    // uncovers its top.
    MoveContentTo(moved->anchoredPosition + delta * scrollSensitivity);
    eventData.Use();
}

void ScrollRect::OnEnable() {
    // Scrollbars move the content; the content's moves are written back to them without notice.
    if (Scrollbar* bar = horizontalScrollbar.Get())
        bar->onValueChanged.AddListener(*this,
                                        [this](float value) { SetHorizontalNormalizedPosition(value); });
    if (Scrollbar* bar = verticalScrollbar.Get())
        bar->onValueChanged.AddListener(*this, [this](float value) { SetVerticalNormalizedPosition(value); });
    SyncScrollbars();
}

void ScrollRect::SyncScrollbars() {
    Bounds view, bounds;
    if (!Measure(view, bounds)) return;
    const Vector2 position = normalizedPosition();
    Scrollbar* bars[2] = {horizontalScrollbar.Get(), verticalScrollbar.Get()};
    for (int axis = 0; axis < 2; ++axis) {
        if (!bars[axis]) continue;
        const float contentLength = bounds.max[axis] - bounds.min[axis];
        const float viewLength = view.max[axis] - view.min[axis];
        // The handle's share of the track is the visible share of the content: a view of 100 over
        // 400 gives 0.25. Content shorter than the view, or of no length, fills the track.
        bars[axis]->SetSize(contentLength > 0.f ? Mathf::Clamp01(viewLength / contentLength) : 1.f);
        bars[axis]->SetValueWithoutNotify(position[axis]);
    }
    if (position != reportedPosition) {
        // reportedPosition starts at -1, so the first sync records the position without an event.
        // Storing it before Invoke keeps a listener that scrolls to the same place from firing the
        // event again.
        const bool first = reportedPosition.x < 0.f;
        reportedPosition = position;
        if (!first) onValueChanged.Invoke(position);
    }
}

void ScrollRect::LateUpdate() {
    // Catches changes that did not go through MoveContentTo, such as content that has been
    // resized.
    SyncScrollbars();
}

} // namespace Engine
