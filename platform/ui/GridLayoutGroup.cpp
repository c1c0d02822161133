/*
 * Computes how many columns and rows the children need and gives each child one equal cell. Totals
 * reports the group's own wanted size for an axis, and SetLayout places the children on both axes
 * during its pass for axis 1. Both rely on GridSize, which reads the group's current rectangle, so
 * the width must be settled before heights are asked for.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"

namespace ui {

namespace {
// Rounds up: 7 children in rows of 3 give (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }
}  // namespace

LayoutGroup::Sizes GridLayoutGroup::Totals(int axis) const {
    int n = static_cast<int>(RectChildren().size());
    int count = std::max(1, constraintCount);
    if (axis == 0) {
        int minColumns = 1, preferredColumns;
        if (constraint == GridConstraint::FixedColumnCount) minColumns = preferredColumns = count;
        else if (constraint == GridConstraint::FixedRowCount) minColumns = preferredColumns = CeilDiv(n, count);
        else preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        // Each column brings a gap, and the one after the last column is taken off again.
        auto width = [&](int columns) { return padding.Horizontal() + (cellSize.x + spacing.x) * columns - spacing.x; };
        return {width(minColumns), width(std::max(minColumns, preferredColumns)), -1};
    }
    int rows;
    if (constraint == GridConstraint::FixedColumnCount) rows = CeilDiv(n, count);
    else if (constraint == GridConstraint::FixedRowCount) rows = count;
    else {
        int columns;
        GridSize(columns, rows);
    }
    float h = padding.Vertical() + (cellSize.y + spacing.y) * rows - spacing.y;
    return {h, h, -1};
}

void GridLayoutGroup::GridSize(int& columns, int& rows) const {
    int n = static_cast<int>(RectChildren().size());
    int count = std::max(1, constraintCount);
    auto* rt = SelfRect();
    Vector2 size = rt ? rt->GetSize() : Vector2{};
    if (constraint == GridConstraint::FixedColumnCount) {
        columns = count;
        rows = CeilDiv(n, columns);
    } else if (constraint == GridConstraint::FixedRowCount) {
        rows = count;
        columns = CeilDiv(n, rows);
    } else {
        float step = cellSize.x + spacing.x;
        // The added spacing stands for the gap the last column does not need: cells of 100 with
        // gaps of 10 fit three times into 320, as (320 + 10) / 110 = 3. The 0.001 keeps a rounding
        // error from losing that third column.
        columns = step <= 0 ? n : std::max(1, static_cast<int>(std::floor((size.x - padding.Horizontal() + spacing.x + 0.001f) / step)));
        float stepY = cellSize.y + spacing.y;
        int rowsFit = stepY <= 0 ? n : std::max(1, static_cast<int>(std::floor((size.y - padding.Vertical() + spacing.y + 0.001f) / stepY)));
        if (startAxis == GridAxis::Vertical) {
            rows = rowsFit;
            columns = CeilDiv(n, rows);
        } else {
            rows = CeilDiv(n, columns);
        }
    }
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
}

void GridLayoutGroup::SetLayout(int axis) {
    // Cells depend on both axes; everything is placed once the heights are known.
    if (axis != 1) return;
    auto children = RectChildren();
    if (children.empty()) return;
    int columns, rows;
    GridSize(columns, rows);
    int n = static_cast<int>(children.size());
    // Relies on the order of GridCorner: odd values are the right corners, and values from 2 up
    // are the lower ones.
    int cornerX = static_cast<int>(startCorner) % 2;
    int cornerY = static_cast<int>(startCorner) / 2;
    int cellsPerMainAxis, actualCellCountX, actualCellCountY;
    if (startAxis == GridAxis::Horizontal) {
        cellsPerMainAxis = columns;
        // Counts only cells in use, so that alignment works on the visible block: 2 children in a
        // grid 5 columns wide are aligned as 2 columns.
        actualCellCountX = std::clamp(columns, 1, n);
        actualCellCountY = std::clamp(rows, 1, CeilDiv(n, cellsPerMainAxis));
    } else {
        cellsPerMainAxis = rows;
        actualCellCountY = std::clamp(rows, 1, n);
        actualCellCountX = std::clamp(columns, 1, CeilDiv(n, cellsPerMainAxis));
    }
    Vector2 required{actualCellCountX * cellSize.x + (actualCellCountX - 1) * spacing.x, actualCellCountY * cellSize.y + (actualCellCountY - 1) * spacing.y};
    Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    for (int i = 0; i < n; ++i) {
        int px, py;
        if (startAxis == GridAxis::Horizontal) {
            px = i % cellsPerMainAxis;
            py = i / cellsPerMainAxis;
        } else {
            px = i / cellsPerMainAxis;
            py = i % cellsPerMainAxis;
        }
        // Mirrors the index within the used cells: of 3 columns, the first child goes to column 2.
        if (cornerX == 1) px = actualCellCountX - 1 - px;
        if (cornerY == 1) py = actualCellCountY - 1 - py;
        SetChildAlongAxis(children[i], 0, start.x + (cellSize.x + spacing.x) * px, cellSize.x);
        SetChildAlongAxis(children[i], 1, start.y + (cellSize.y + spacing.y) * py, cellSize.y);
    }
}

}  // namespace ui
