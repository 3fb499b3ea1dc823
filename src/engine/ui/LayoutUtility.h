#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

class ILayoutElement;

// Reads the combined layout sizes of an object's layout elements along an axis (0 horizontal, 1 vertical).
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    // Never below the minimum.
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    // The three at once, reading the elements once: what a group asks of each child.
    struct Sizes {
        float min = 0.f;
        float preferred = 0.f;
        float flexible = 0.f;
    };
    static Sizes GetSizes(const RectTransform& rect, int axis);
    // An enabled LayoutElement on the object asks groups to leave it alone.
    static bool IgnoresLayout(const RectTransform& rect);

private:
    using Getter = float (ILayoutElement::*)() const;
    static float GetLayoutProperty(const RectTransform& rect, Getter getter, float fallback);
};

} // namespace Engine
