#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

// Places children in a row or a column with `spacing` between them; optionally sets their sizes
// from their layout sizes (control) and lets them share spare room (force expand).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(const RectTransform& child, int axis, float& min, float& preferred,
                       float& flexible) const;
};

} // namespace Engine
