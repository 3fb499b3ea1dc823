/*
 * Sets a panel's width from its parent's width, less a padding and capped at a maximum. OnEnable
 * subscribes to the rectangle's size changes and applies the width once straight away; later
 * changes call UpdateRect again until OnDisable ends the subscription.
 */
#include "ui/WidthConstraintLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::WidthConstraintLayout, Engine::Behaviour, "Velmora.WidthConstraintLayout") {
    type.Field("horizontalPadding", &WidthConstraintLayout::horizontalPadding)
        .Field("maxWidth", &WidthConstraintLayout::maxWidth);
}

void WidthConstraintLayout::OnEnable() {
    if (auto* rect = GetComponent<Engine::RectTransform>())
        subscription = rect->dimensionsChanged.Subscribe(*this, [this] { UpdateRect(); });
    UpdateRect();
}

// Uses the id kept by OnEnable, so the two must stay paired.
void WidthConstraintLayout::OnDisable() {
    if (auto* rect = GetComponent<Engine::RectTransform>()) rect->dimensionsChanged.Unsubscribe(subscription);
}

void WidthConstraintLayout::UpdateRect() {
    _lastUpdatedFrame = static_cast<std::int64_t>(Engine::Time::frameCount());
    Engine::RectTransform* rect = GetComponent<Engine::RectTransform>();
    if (!isActiveAndEnabled() || !rect) return;
    Engine::Log::Info("WidthConstraintLayout::UpdateRect()");
    rect->anchorMin = {0.f, 0.f};
    rect->anchorMax = {1.f, 1.f};
    // Only the horizontal offset is reset; the vertical position set elsewhere is kept.
    rect->anchoredPosition = {0.f, rect->anchoredPosition.y};
    const Engine::RectTransform* parent = rect->parentRect();
    // A panel without a parent rectangle is measured against the screen.
    const float parentWidth = parent ? parent->rect().width : Engine::Canvas::ScreenSize().x;
    // The size is applied against the current anchors, so they are set first. With a padding of 40
    // and a maximum of 600, a parent 1000 wide gives 600, one 500 wide gives 460, and one 30 wide
    // gives 0 instead of a negative width. maxWidth must not be negative, since std::clamp needs
    // its bounds in order.
    rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal,
                                    std::clamp(parentWidth - horizontalPadding, 0.f, maxWidth));
}

} // namespace Velmora
