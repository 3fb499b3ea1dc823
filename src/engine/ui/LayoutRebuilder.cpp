/*
 * Queues rectangles whose layout is out of date and rebuilds them together in a later pass.
 * Marking climbs through the enclosing groups and queues the topmost one once; RebuildPending then
 * takes the queue and rebuilds the roots that are not nested in another. A rebuild finishes one
 * axis, inputs and then control, before it starts the next, because heights may depend on widths
 * already set.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticResets.h"
#include "engine/ui/CanvasUpdateSystem.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutComponents.h"
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

namespace Engine {

namespace {
std::vector<Ref<RectTransform>>& pendingRoots() {
    static std::vector<Ref<RectTransform>> roots;
    return roots;
}
StaticReset resetPending{[] { pendingRoots().clear(); }};

bool HasEnabledGroup(const RectTransform& rect) {
    for (const auto& entry : rect.layoutParts().groups(rect.gameObject()))
        if (entry.component->isActiveAndEnabled()) return true;
    return false;
}

bool HasController(const RectTransform& rect) {
    for (const auto& entry : rect.layoutParts().controllers(rect.gameObject()))
        if (entry.component->isActiveAndEnabled()) return true;
    return false;
}

std::vector<RectTransform*> ChildRects(const RectTransform& rect) {
    std::vector<RectTransform*> rects;
    for (const auto& child : rect.gameObject().childObjects())
        if (child->activeInHierarchy())
            if (auto* childRect = child->GetComponent<RectTransform>()) rects.push_back(childRect);
    return rects;
}

// Children first, so a group reads sizes its children have just worked out.
void CalculateInputs(RectTransform& rect, int axis) {
    // Only a group on this object uses its children's sizes, so without one the descent stops
    // here.
    if (HasEnabledGroup(rect))
        for (RectTransform* child : ChildRects(rect))
            CalculateInputs(*child, axis);
    // Copied: a component's layout step may add or remove components.
    const auto elements = rect.layoutParts().elements(rect.gameObject());
    for (const auto& [component, element] : elements)
        if (component->isActiveAndEnabled())
            axis == 0 ? element->CalculateLayoutInputHorizontal() : element->CalculateLayoutInputVertical();
}

// Parents first, and on one object its own size before its children's places.
void Control(RectTransform& rect, int axis) {
    // Ends the whole branch. A group further down, under a parent without one, is marked as a root
    // of its own.
    if (!HasController(rect)) return;
    const auto controllers = rect.layoutParts().controllers(rect.gameObject());
    for (bool selfFirst : {true, false})
        for (const auto& [component, controller] : controllers)
            if (controller->controlsSelf() == selfFirst && component->isActiveAndEnabled())
                axis == 0 ? controller->SetLayoutHorizontal() : controller->SetLayoutVertical();
    for (RectTransform* child : ChildRects(rect))
        Control(*child, axis);
}

bool IsBelow(const RectTransform& rect, const RectTransform& ancestor) {
    for (const RectTransform* at = rect.parentRect(); at; at = at->parentRect())
        if (at == &ancestor) return true;
    return false;
}
} // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    // A child of a group is placed by that group, which may itself be placed by the one above.
    RectTransform* root = &rect;
    // Climbs only while the direct parent holds an enabled group. With group B directly inside
    // group A, a text in B marks A; a plain object between A and B would end the climb at B.
    for (RectTransform* parent = rect.parentRect(); parent && HasEnabledGroup(*parent);
         parent = parent->parentRect())
        root = parent;
    // No group above and no controller here: a rebuild would have nothing to set.
    if (root == &rect && !HasController(rect)) return;
    auto& pending = pendingRoots();
    // Many elements of one layout mark the same root, and one entry is enough for them all.
    if (std::none_of(pending.begin(), pending.end(),
                     [&](const Ref<RectTransform>& r) { return r.Get() == root; }))
        pending.emplace_back(root);
    CanvasUpdateSystem::EnsureScheduled();
}

bool LayoutRebuilder::HasPending() {
    return !pendingRoots().empty();
}

bool LayoutRebuilder::RebuildPending() {
    std::vector<Ref<RectTransform>> roots;
    // Taken out first, so marks made during the rebuild join a new queue for a later pass instead
    // of changing the list being walked.
    roots.swap(pendingRoots());
    std::vector<RectTransform*> alive;
    // Roots that are gone or inactive are dropped, not queued again; a group marks itself anew in
    // OnEnable.
    for (const auto& ref : roots)
        if (RectTransform* rect = ref.Get(); rect && rect->gameObject().activeInHierarchy())
            alive.push_back(rect);
    // A root inside another marked root is rebuilt with it.
    bool rebuilt = false;
    for (RectTransform* rect : alive) {
        // IsBelow starts at the parent, so a root never excludes itself.
        if (std::any_of(alive.begin(), alive.end(),
                        [&](RectTransform* other) { return IsBelow(*rect, *other); }))
            continue;
        Rebuild(*rect);
        rebuilt = true;
    }
    return rebuilt;
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    // Works on the given rectangle at once, without climbing to an enclosing group, and leaves the
    // queue as it is.
    Rebuild(rect);
}

void LayoutRebuilder::Rebuild(RectTransform& root) {
    for (int axis = 0; axis < 2; ++axis) {
        CalculateInputs(root, axis);
        Control(root, axis);
    }
}

} // namespace Engine
