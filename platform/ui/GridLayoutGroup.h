#pragma once
// Places the children in a grid of equal cells, filled row by row or column by column from a
// chosen corner; the number of columns or rows can be fixed or follow the width.
#include "platform/ui/Geometry.h"
#include "platform/ui/LayoutGroup.h"

namespace ui {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public LayoutGroup {
public:
    ENGINE_CLONEABLE(GridLayoutGroup)

    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    void SetLayout(int axis) override;
    // Columns and rows the children take at the current size.
    void GridSize(int& columns, int& rows) const;

protected:
    Sizes Totals(int axis) const override;
};

}  // namespace ui
