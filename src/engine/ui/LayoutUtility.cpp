/*
 * Combines what the layout components on one object report into a single minimum, preferred and
 * flexible size for an axis. Each size read walks the cached elements, skips those not active and
 * enabled, and lets Property decide which proposal counts. GetSizes fills all three in one walk,
 * while the single getters walk once per property through a member pointer.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutComponents.h"
#include "engine/ui/LayoutElement.h"

#include <algorithm>

namespace Engine {

namespace {
// One property over the elements: the highest priority's proposal wins, the largest among equals;
// negative proposals abstain.
class Property {
public:
    explicit Property(float fallback) : value(fallback) {}

    // The order of proposals does not matter. Given 50 at priority 0, then 30 and 40 at priority
    // 1, the 30 displaces the 50 and the 40 wins as the larger of equals.
    void Propose(float proposed, int elementPriority) {
        if (proposed < 0.f) return;
        if (elementPriority > priority) {
            value = proposed;
            priority = elementPriority;
        } else if (elementPriority == priority) {
            value = std::max(value, proposed);
        }
    }
    float Value() const { return value; }

private:
    float value;
    // Below 0, so the first non-negative proposal of priority 0 or more replaces the fallback; an
    // element under -1 never counts.
    int priority = -1;
};
} // namespace

float LayoutUtility::GetLayoutProperty(const RectTransform& rect, Getter getter, float fallback) {
    Property property(fallback);
    for (const auto& [component, element] : rect.layoutParts().elements(rect.gameObject()))
        if (component->isActiveAndEnabled())
            property.Propose((element->*getter)(), element->layoutPriority());
    return property.Value();
}

LayoutUtility::Sizes LayoutUtility::GetSizes(const RectTransform& rect, int axis) {
    Property min(0.f), preferred(0.f), flexible(0.f);
    for (const auto& [component, element] : rect.layoutParts().elements(rect.gameObject())) {
        if (!component->isActiveAndEnabled()) continue;
        const int elementPriority = element->layoutPriority();
        min.Propose(axis == 0 ? element->minWidth() : element->minHeight(), elementPriority);
        preferred.Propose(axis == 0 ? element->preferredWidth() : element->preferredHeight(),
                          elementPriority);
        flexible.Propose(axis == 0 ? element->flexibleWidth() : element->flexibleHeight(), elementPriority);
    }
    // Lifts a preferred size that is below the minimum: 80 and 50 come out as 80 and 80.
    return {min.Value(), std::max(min.Value(), preferred.Value()), flexible.Value()};
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return GetLayoutProperty(rect, axis == 0 ? &ILayoutElement::minWidth : &ILayoutElement::minHeight, 0.f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred = GetLayoutProperty(
        rect, axis == 0 ? &ILayoutElement::preferredWidth : &ILayoutElement::preferredHeight, 0.f);
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return GetLayoutProperty(
        rect, axis == 0 ? &ILayoutElement::flexibleWidth : &ILayoutElement::flexibleHeight, 0.f);
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    // Tests the component's own enabled flag, not whether its object is active, unlike the size
    // reads above.
    for (const auto& entry : rect.layoutParts().layoutElements(rect.gameObject()))
        if (entry.part->enabled() && entry.part->ignoreLayout()) return true;
    return false;
}

} // namespace Engine
