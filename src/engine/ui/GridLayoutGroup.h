#pragma once

#include "engine/math/Vector.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {

// Places its children in cells of one size, row by row from the top left. The number of columns
// is fixed, follows from a fixed number of rows, or is as many as fit the width.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100.f, 100.f};
    Vector2 spacing{0.f, 0.f};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    int count() const { return static_cast<int>(rectChildren().size()); }
    int safeConstraintCount() const { return constraintCount > 0 ? constraintCount : 1; }
    // How many cells of `axis` fit the current size.
    int CellsThatFit(int axis) const;
    void SetCellsAlongAxis(int axis);
};

} // namespace Engine
