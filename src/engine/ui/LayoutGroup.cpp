/*
 * Gives layout groups their common parts: the list of children to place, the totals reported
 * upward, the alignment arithmetic and the writing of child rectangles. The horizontal input step
 * collects the children, so it must run before any step that reads them. Enabled groups also stand
 * in one static list, which they join in OnEnable and leave in OnDisable.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticResets.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Engine {

ENGINE_REGISTER_TYPE(Engine::LayoutGroup, Engine::Behaviour, "Engine.LayoutGroup") {
    type.Field("padding", &LayoutGroup::padding).Field("childAlignment", &LayoutGroup::childAlignment);
}

namespace {
std::vector<LayoutGroup*>& enabledGroups() {
    static std::vector<LayoutGroup*> all;
    return all;
}
StaticReset resetGroups{[] { enabledGroups().clear(); }};
} // namespace

const std::vector<LayoutGroup*>& LayoutGroup::All() {
    return enabledGroups();
}

void LayoutGroup::OnEnable() {
    enabledGroups().push_back(this);
    if (auto* rect = ownRect()) rect->dimensionsChanged.Subscribe(*this, [this] { SetDirty(); });
    // Takes the present children as the baseline, so the next ChildrenChanged does not report what
    // the SetDirty below already covers.
    checkedSignature = Signature();
    SetDirty();
}

void LayoutGroup::OnDisable() {
    std::erase(enabledGroups(), this);
    SetDirty();
}

RectTransform* LayoutGroup::ownRect() const {
    return GetComponent<RectTransform>();
}

void LayoutGroup::SetDirty() {
    if (auto* rect = ownRect()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

// Ids in child order, so a reorder counts as a change too: {7, 9} and {9, 7} differ.
std::vector<std::uint64_t> LayoutGroup::Signature() const {
    std::vector<std::uint64_t> ids;
    // Layout elements mark the layout themselves when they start or stop ignoring it.
    for (const auto& child : gameObject().childObjects())
        if (child->activeSelf()) ids.push_back(child->GetInstanceID());
    return ids;
}

bool LayoutGroup::ChildrenChanged() {
    auto now = Signature();
    if (now == checkedSignature) return false;
    checkedSignature = std::move(now);
    return true;
}

void LayoutGroup::CollectChildren() {
    children.clear();
    for (const auto& child : gameObject().childObjects()) {
        if (!child->activeInHierarchy()) continue;
        if (auto* rect = child->GetComponent<RectTransform>(); rect && !LayoutUtility::IgnoresLayout(*rect))
            children.push_back(rect);
    }
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    CollectChildren();
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin[axis] = min;
    totalPreferred[axis] = preferred;
    totalFlexible[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int anchor = static_cast<int>(childAlignment);
    // Reads the anchor as a cell in rows of three: value 5 gives (5 % 3) * 0.5 = 1 across, the far
    // right, and (5 / 3) * 0.5 = 0.5 down, the middle.
    return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding +
                           static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const RectTransform* rect = ownRect();
    const float available = rect ? rect->rect().size()[axis] : 0.f;
    // Negative when the content is larger than the rectangle, which moves a centred block out past
    // both sides. With width 200, padding 10 + 10 and content 100 it is 80, and centring starts at
    // 10 + 40 = 50.
    const float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    // With both anchors on one edge, sizeDelta is the size itself.
    child.anchorMin[axis] = child.anchorMax[axis] = axis == 0 ? 0.f : 1.f;
    child.sizeDelta[axis] = size;
    // Vertical coordinates grow upward while `position` counts down, hence the negation: height
    // 30, pivot 0.5 at position 20 gives -20 - 15 = -35.
    child.anchoredPosition[axis] =
        axis == 0 ? position + size * child.pivot[axis] : -position - size * (1.f - child.pivot[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    // The current size is read before the anchors move, since moving them changes what sizeDelta
    // means.
    SetChildAlongAxis(child, axis, position, child.rect().size()[axis]);
}

} // namespace Engine
