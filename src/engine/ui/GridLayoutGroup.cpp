/*
 * Arranges children in a grid of equal cells. The two input steps turn the child count and the
 * constraint into sizes for the parent layout, and SetCellsAlongAxis later positions the children
 * one axis at a time. A flexible grid derives its rows from its current width, so the width has to
 * be settled before the vertical input is calculated.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

ENGINE_REGISTER_TYPE(Engine::GridLayoutGroup, Engine::LayoutGroup, "Engine.GridLayoutGroup") {
    type.Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

namespace {
// Rounds up, so 7 children in 3 columns need 3 rows and 0 children need 0. The divisor must be at
// least 1, which safeConstraintCount and CellsThatFit ensure.
int CeilDivide(int a, int b) {
    return (a + b - 1) / b;
}
} // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int minColumns = 1, preferredColumns = 1;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = safeConstraintCount();
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDivide(count(), safeConstraintCount());
    } else {
        // A flexible grid can shrink to one column but prefers a nearly square shape: 10 children
        // ask for 4 columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count()))));
    }
    // Each column brings one spacing and the last is taken off again: 3 cells of 100 with spacing
    // 10 give 3 * 110 - 10 = 320 plus padding.
    const float step = cellSize.x + spacing.x;
    SetLayoutInputForAxis(
        static_cast<float>(padding.horizontal()) + step * static_cast<float>(minColumns) - spacing.x,
        static_cast<float>(padding.horizontal()) + step * static_cast<float>(preferredColumns) - spacing.x,
        -1.f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int rows = 1;
    if (constraint == Constraint::FixedColumnCount)
        rows = CeilDivide(count(), safeConstraintCount());
    else if (constraint == Constraint::FixedRowCount)
        rows = safeConstraintCount();
    else
        rows = CeilDivide(count(), CellsThatFit(0));
    const float height = static_cast<float>(padding.vertical()) + (cellSize.y + spacing.y) * rows - spacing.y;
    SetLayoutInputForAxis(height, height, -1.f, 1);
}

int GridLayoutGroup::CellsThatFit(int axis) const {
    const RectTransform* own = ownRect();
    const float size = own ? own->rect().size()[axis] : 0.f;
    const float inner = size - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const float step = cellSize[axis] + spacing[axis];
    // Guards the division below against a zero step, which a spacing of minus the cell size would
    // give.
    if (step <= 0.f) return 1;
    // A hair of tolerance, so a width made for n cells holds n despite rounding.
    return std::max(1, static_cast<int>(std::floor((inner + spacing[axis] + 0.001f) / step)));
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    // An empty group would give the clamp below an upper bound of 0 under its lower bound of 1.
    if (count() == 0) return;
    int columns = 1, rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        columns = safeConstraintCount();
        rows = CeilDivide(count(), columns);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = safeConstraintCount();
        columns = CeilDivide(count(), rows);
    } else {
        columns = CellsThatFit(0);
        rows = CellsThatFit(1);
    }
    const int usedColumns = std::clamp(columns, 1, count());
    // Only occupied cells count for alignment. With 5 children and 4 fixed rows there are 2
    // columns, so 3 rows are used and the block is aligned as 3 rows high.
    const int usedRows = std::clamp(rows, 1, CeilDivide(count(), columns));
    const float used = axis == 0 ? static_cast<float>(usedColumns) : static_cast<float>(usedRows);
    const float required = used * cellSize[axis] + (used - 1.f) * spacing[axis];
    const float start = GetStartOffset(axis, required);
    for (int i = 0; i < count(); ++i) {
        // With 3 columns, child 5 lands in column 2 of row 1, both counted from 0.
        const int cell = axis == 0 ? i % columns : i / columns;
        SetChildAlongAxis(*rectChildren()[i], axis,
                          start + (cellSize[axis] + spacing[axis]) * static_cast<float>(cell),
                          cellSize[axis]);
    }
}

} // namespace Engine
