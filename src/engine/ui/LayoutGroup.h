#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

#include <cstdint>
#include <vector>

namespace Engine {

class RectTransform;

// Places the active children of its object that do not ignore layout. Children are anchored to the
// top left corner; positions count from the top left, inside the padding.
// Code that changes a setting afterwards calls SetDirty.
class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutController {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin[0]; }
    float preferredWidth() const override { return totalPreferred[0]; }
    float flexibleWidth() const override { return totalFlexible[0]; }
    float minHeight() const override { return totalMin[1]; }
    float preferredHeight() const override { return totalPreferred[1]; }
    float flexibleHeight() const override { return totalFlexible[1]; }

    const std::vector<RectTransform*>& rectChildren() const { return children; }
    void SetDirty();
    // True (once) when the laid-out children or their order differ from the last check.
    bool ChildrenChanged();

    // Every enabled layout group.
    static const std::vector<LayoutGroup*>& All();

    void OnEnable() override;
    void OnDisable() override;

protected:
    RectTransform* ownRect() const;
    void CollectChildren();
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    // Left (or top) of a block of `requiredSpaceWithoutPadding` placed by the child alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    // Places `child` at `position` from the top left along `axis`, with `size`.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float position);

private:
    std::vector<std::uint64_t> Signature() const;

    std::vector<RectTransform*> children;
    std::vector<std::uint64_t> checkedSignature;
    Vector2 totalMin{0.f, 0.f};
    Vector2 totalPreferred{0.f, 0.f};
    Vector2 totalFlexible{0.f, 0.f};
};

} // namespace Engine
