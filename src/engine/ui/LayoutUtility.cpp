#include "engine/ui/LayoutUtility.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutComponents.h"
#include "engine/ui/LayoutElement.h"

#include <algorithm>

namespace Engine {

float LayoutUtility::GetLayoutProperty(const RectTransform& rect, Getter getter, float fallback) {
    float value = fallback;
    int priority = -1;
    for (const auto& [component, element] : rect.layoutParts().elements(rect.gameObject())) {
        if (!component->isActiveAndEnabled()) continue;
        const float proposed = (element->*getter)();
        if (proposed < 0.f) continue;
        const int elementPriority = element->layoutPriority();
        if (elementPriority > priority) {
            value = proposed;
            priority = elementPriority;
        } else if (elementPriority == priority) {
            value = std::max(value, proposed);
        }
    }
    return value;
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
    for (const auto& entry : rect.layoutParts().layoutElements(rect.gameObject()))
        if (entry.part->enabled() && entry.part->ignoreLayout()) return true;
    return false;
}

} // namespace Engine
