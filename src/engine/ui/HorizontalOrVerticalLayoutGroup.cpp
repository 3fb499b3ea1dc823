/*
 * Holds the layout arithmetic shared by rows and columns. CalcAlongAxis combines the children's
 * sizes into the group's own minimum, preferred and flexible size, and SetChildrenAlongAxis later
 * divides the real size among the children using those totals. Both take each child's figures from
 * GetChildSizes, so the totals and the division agree only if the input step for an axis has run
 * before its set step.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {

ENGINE_REGISTER_TYPE(Engine::HorizontalOrVerticalLayoutGroup, Engine::LayoutGroup,
                     "Engine.HorizontalOrVerticalLayoutGroup") {
    type.Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight);
}

// A child whose size is not controlled reports its current size as both minimum and preferred, so
// it is never planned to shrink. Force expand raises the flexible size to at least 1, which gives
// a child with no flexible size of its own a share of the spare room.
void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, float& min,
                                                    float& preferred, float& flexible) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    if (control) {
        const LayoutUtility::Sizes sizes = LayoutUtility::GetSizes(child, axis);
        min = sizes.min;
        preferred = sizes.preferred;
        flexible = sizes.flexible;
    } else {
        min = preferred = child.rect().size()[axis];
        flexible = 0.f;
    }
    if (forceExpand) flexible = std::max(flexible, 1.f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0.f;
    // The axis across the row (or column): the largest child decides.
    const bool across = isVertical != (axis == 1);
    for (const RectTransform* child : rectChildren()) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, min, preferred, flexible);
        if (across) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop adds a spacing after every child, so the last one comes off: 3 children of 50 with
    // spacing 10 and padding 20 total 20 + 180 - 10 = 190. An empty group has none to remove and
    // keeps just its padding.
    if (!across && !rectChildren().empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // Raising preferred to at least the minimum keeps the later interpolation range from being
    // negative.
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const RectTransform* own = ownRect();
    if (!own) return;
    const float size = own->rect().size()[axis];
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const float alignment = GetAlignmentOnAxis(axis);
    const float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    // A row has its height across and a column its width; each child is then sized on its own,
    // without regard to its siblings.
    const bool across = isVertical != (axis == 1);
    if (across) {
        const float innerSize = size - combinedPadding;
        for (RectTransform* child : rectChildren()) {
            float min, preferred, flexible;
            GetChildSizes(*child, axis, min, preferred, flexible);
            // With 200 inside, a child of minimum 50 and preferred 80 gets 80, or 200 if it is
            // flexible. With 30 inside it still gets 50 and overflows. The inner max keeps the
            // upper bound from falling below the lower one, as std::clamp requires.
            const float required =
                std::clamp(innerSize, min, std::max(min, flexible > 0.f ? size : preferred));
            const float start = GetStartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // An uncontrolled child keeps its size and is aligned inside its slot: a child of
                // 60 in a slot of 100 at alignment 0.5 moves by 20.
                const float offsetInCell = (required - child->rect().size()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }
    const float totalMin = axis == 0 ? minWidth() : minHeight();
    const float totalPreferred = axis == 0 ? preferredWidth() : preferredHeight();
    const float totalFlexible = axis == 0 ? flexibleWidth() : flexibleHeight();
    float position = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float flexibleShare = 0.f;
    const float surplus = size - totalPreferred;
    // Spare room either shifts the whole block by the alignment or is split by flexible size. A
    // surplus of 100 over a flexible total of 2 gives 50 per unit.
    if (surplus > 0.f) {
        if (totalFlexible == 0.f)
            position = GetStartOffset(axis, totalPreferred - combinedPadding);
        else
            flexibleShare = surplus / totalFlexible;
    }
    // Short of room: every child shrinks from preferred toward minimum by the same fraction.
    const float towardPreferred =
        totalMin != totalPreferred ? Mathf::Clamp01((size - totalMin) / (totalPreferred - totalMin)) : 0.f;
    // With total minimum 100, total preferred 200 and size 150 the fraction is 0.5, so a child of
    // minimum 20 and preferred 60 gets 40. Below the total minimum the fraction stays 0, and the
    // children keep their minimums and run past the end.
    for (RectTransform* child : rectChildren()) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, min, preferred, flexible);
        const float childSize =
            Mathf::LerpUnclamped(min, preferred, towardPreferred) + flexible * flexibleShare;
        if (control) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            const float offsetInCell = (childSize - child->rect().size()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, position + offsetInCell);
        }
        // Advances by the planned slot, not by the size an uncontrolled child really has, so the
        // following children keep to the plan.
        position += childSize + spacing;
    }
}

} // namespace Engine
