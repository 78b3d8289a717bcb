// GridLayoutGroup: places its children in cells of one size, row by row
// from the top-left corner, and sizes every child to the cell.
//
// constraint: Flexible (as many columns as fit the width), FixedColumnCount
// or FixedRowCount (constraintCount columns or rows).
// The block of cells is aligned inside the padding by childAlignment.
//
//   { "type": "GridLayoutGroup", "cellSize": [100, 100], "spacing": [10, 10],
//     "constraint": "FixedColumnCount", "constraintCount": 3 }
#pragma once
#include "engine/ui/layout/layout_group.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void visitFields(FieldVisitor& v) override;
    void calculate(int axis) override;
    void setLayout(int axis) override;

    // Columns and rows the current children fill in the current width.
    int columns() const;
    int rows() const;

private:
    int columnsFitting(float width) const;
};

}  // namespace engine
