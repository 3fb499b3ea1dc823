/*
 * Applies one fit mode per axis: the layout calls pass 0 for horizontal and 1 for vertical to Fit,
 * which asks LayoutUtility for the minimum or preferred size and sets it on the object's own
 * rectangle. Enabling and disabling only mark that rectangle for a rebuild.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

ENGINE_REGISTER_TYPE(Engine::ContentSizeFitter, Engine::Behaviour, "Engine.ContentSizeFitter") {
    type.Field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::verticalFit);
}

void ContentSizeFitter::SetDirty() {
    if (auto* rect = GetComponent<RectTransform>()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void ContentSizeFitter::Fit(int axis) {
    auto* rect = GetComponent<RectTransform>();
    const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    // An unconstrained axis returns before any write, so it keeps its current size.
    if (!rect || mode == FitMode::Unconstrained) return;
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(
        axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

} // namespace Engine
