/*
 * Arranges children in cells of one size, filling each row before starting the next. calculate()
 * turns the child count and the constraint into a number of columns or rows and stores the
 * resulting sizes in totals_. setLayout() then works out the columns again from the current state
 * and derives each child's cell from its index. In Flexible mode the number of rows depends on the
 * group's width, so the horizontal axis has to be laid out before calculate() runs for the
 * vertical one.
 */
#include "engine/ui/layout/grid_layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/enum_field.h"
#include "engine/input_limits.h"
#include "engine/log.h"
#include "engine/object.h"

namespace engine {
namespace {

constexpr EnumName<GridLayoutGroup::Constraint> kConstraints[] = {
    {GridLayoutGroup::Constraint::Flexible, "Flexible"},
    {GridLayoutGroup::Constraint::FixedColumnCount, "FixedColumnCount"},
    {GridLayoutGroup::Constraint::FixedRowCount, "FixedRowCount"},
};

// Rounds up: 7 children in 3 columns give (7 + 3 - 1) / 3 = 3 rows. The sum is taken in long long
// so that a large divisor cannot overflow int, and a divisor of 0 or less gives 0.
int ceilDiv(int a, int b) { return b <= 0 ? 0 : static_cast<int>((static_cast<long long>(a) + b - 1) / b); }

}  // namespace

void GridLayoutGroup::visitFields(FieldVisitor& v) {
    LayoutGroup::visitFields(v);
    v.field("cellSize", cellSize);
    v.field("spacing", spacing);
    enumField(v, "constraint", constraint, kConstraints);
    v.field("constraintCount", constraintCount, limits::kLayoutCount);
    // calculate() multiplies by this count as it stands, so a 0 would report the padding minus one
    // gap as the group's size.
    if (constraintCount < 1) {
        log::error("GridLayoutGroup: constraintCount must be at least 1, got {}", constraintCount);
        constraintCount = 1;
    }
}

// n columns need n cells but only n - 1 gaps, so one gap is added to the inner width before
// dividing by the pitch. With cells of 100, gaps of 10 and 320 inside the padding, (320 + 10) /
// 110 gives 3 columns.
int GridLayoutGroup::columnsFitting(float width) const {
    float pitch = cellSize.x + spacing.x;
    // Without a positive pitch there is no limit to the columns that fit; columns() cuts this
    // count down to the number of children.
    if (pitch <= 0) return 1 << 20;
    // The small allowance keeps a width that fits exactly from losing a column to rounding.
    return std::max(1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) / pitch)));
}

int GridLayoutGroup::columns() const {
    int n = static_cast<int>(layoutChildren().size());
    int count = 1;
    switch (constraint) {
        case Constraint::FixedColumnCount: count = constraintCount; break;
        case Constraint::FixedRowCount: count = std::max(1, ceilDiv(n, constraintCount)); break;
        case Constraint::Flexible: count = columnsFitting(groupSize().x); break;
    }
    // There are never more columns than children: a fixed count of 5 with 3 children gives 3. An
    // empty group still gets 1, so callers can divide by the result.
    return std::clamp(count, 1, std::max(1, n));
}

int GridLayoutGroup::rows() const { return ceilDiv(static_cast<int>(layoutChildren().size()), columns()); }

void GridLayoutGroup::calculate(int axis) {
    int n = static_cast<int>(layoutChildren().size());
    LayoutSizes& t = totals_[axis];
    // A negative value means no opinion, which leaves the flexible size to the object's other
    // providers.
    t.flexible = -1;
    if (n == 0) {
        t.min = t.preferred = padding.along(axis);
        return;
    }
    if (axis == 0) {
        int minColumns = 1, preferredColumns = 1;
        switch (constraint) {
            case Constraint::FixedColumnCount: minColumns = preferredColumns = constraintCount; break;
            case Constraint::FixedRowCount:
                minColumns = preferredColumns = std::max(1, ceilDiv(n, constraintCount));
                break;
            case Constraint::Flexible:
                minColumns = 1;
                // Prefers a roughly square block: 10 children give ceil(sqrt(10)) = 4 columns. The
                // minimum stays at one column, since a Flexible grid can wrap down to that.
                preferredColumns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
                break;
        }
        t.min = padding.horizontal() + (cellSize.x + spacing.x) * minColumns - spacing.x;
        t.preferred = padding.horizontal() + (cellSize.x + spacing.x) * preferredColumns - spacing.x;
    } else {
        int r = constraint == Constraint::FixedRowCount ? constraintCount : ceilDiv(n, columns());
        t.min = t.preferred = padding.vertical() + (cellSize.y + spacing.y) * r - spacing.y;
    }
}

void GridLayoutGroup::setLayout(int axis) {
    auto children = layoutChildren();
    if (children.empty()) return;
    int cols = columns();
    int usedCols = std::min(cols, static_cast<int>(children.size()));
    int usedRows = ceilDiv(static_cast<int>(children.size()), cols);
    float cell = axis == 0 ? cellSize.x : cellSize.y;
    float gap = axis == 0 ? spacing.x : spacing.y;
    int cells = axis == 0 ? usedCols : usedRows;
    // Only the occupied block is aligned: 5 children in 3 columns make a block of 3 by 2 cells. A
    // last row that is not full starts at the block's left edge and is not centred on its own.
    float start = startOffset(axis, cells * cell + (cells - 1) * gap);
    for (std::size_t i = 0; i < children.size(); ++i) {
        // With 3 columns, child 4 lands in column 4 % 3 = 1 and row 4 / 3 = 1, both counted from
        // 0.
        int index = axis == 0 ? static_cast<int>(i) % cols : static_cast<int>(i) / cols;
        placeChild(*children[i], axis, start + index * (cell + gap), cell);
    }
}

}  // namespace engine
