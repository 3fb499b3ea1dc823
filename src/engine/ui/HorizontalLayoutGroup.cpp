/*
 * Lays children out in a row by handing each layout step to the shared row-or-column code with
 * isVertical false. Axis 0 then runs along the row, where sizes add up, and axis 1 across it.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/core/TypeRegistry.h"

namespace Engine {

ENGINE_REGISTER_TYPE(Engine::HorizontalLayoutGroup, Engine::HorizontalOrVerticalLayoutGroup,
                     "Engine.HorizontalLayoutGroup") {}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}

void HorizontalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1, false);
}

void HorizontalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0, false);
}

void HorizontalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1, false);
}

} // namespace Engine
