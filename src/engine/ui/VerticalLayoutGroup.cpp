#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/core/TypeRegistry.h"

namespace Engine {

ENGINE_REGISTER_TYPE(Engine::VerticalLayoutGroup, Engine::HorizontalOrVerticalLayoutGroup,
                     "Engine.VerticalLayoutGroup") {}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}

void VerticalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1, true);
}

void VerticalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0, true);
}

void VerticalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1, true);
}

} // namespace Engine
