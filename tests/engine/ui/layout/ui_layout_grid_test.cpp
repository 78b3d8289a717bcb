/*
 * Checks where a grid puts its children and how a size fitter grows a container around its
 * content. The table of cases gives each grid's settings with the expected column and row counts
 * and the corner of each child. The grid tests force a rebuild and read the result at once, while
 * the list test runs a frame and relies on the regular layout pass.
 */
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui/layout/vertical_layout_group.h"
#include "engine/ui_layout_fixture.h"

namespace {

using engine::GridLayoutGroup;
using uitest::Placed;
using Constraint = engine::GridLayoutGroup::Constraint;

struct GridCase {
    const char* name;
    Constraint constraint;
    // Cells per row or per column for the fixed constraints. The flexible cases give 0, which the
    // test replaces by 1, and still get as many columns as fit.
    int count;
    int children;
    engine::ChildAlignment alignment;
    // In the order left, right, top, bottom: {50, 0, 15, 0} moves the first cell to (50, 15) and
    // leaves 300 of the width, enough for two columns (210) but not three (320).
    engine::Padding padding;
    // The open side is rounded up: 7 children in 2 rows need 4 columns, even though those take 430
    // of a 350 wide grid.
    int columns, rows;
    std::vector<engine::Vec2> corners;  // x, top of each child; cells are 100 x 100, 10 apart
};

// The grid is 350 x 400.
const GridCase kCases[] = {
    {"flexible: as many columns as fit",
     Constraint::Flexible,
     0,
     5,
     engine::ChildAlignment::UpperLeft,
     {},
     3,
     2,
     {{0, 0}, {110, 0}, {220, 0}, {0, 110}, {110, 110}}},
    {"flexible inside padding",
     Constraint::Flexible,
     0,
     4,
     engine::ChildAlignment::UpperLeft,
     {50, 0, 15, 0},
     2,
     2,
     {{50, 15}, {160, 15}, {50, 125}, {160, 125}}},
    {"fixed column count",
     Constraint::FixedColumnCount,
     2,
     5,
     engine::ChildAlignment::UpperLeft,
     {},
     2,
     3,
     {{0, 0}, {110, 0}, {0, 110}, {110, 110}, {0, 220}}},
    {"fixed row count",
     Constraint::FixedRowCount,
     2,
     7,
     engine::ChildAlignment::UpperLeft,
     {},
     4,
     2,
     {{0, 0}, {110, 0}, {220, 0}, {330, 0}, {0, 110}, {110, 110}, {220, 110}}},
    {"a short row is centred as a block",
     Constraint::Flexible,
     0,
     2,
     engine::ChildAlignment::MiddleCenter,
     {},
     2,
     1,
     {{70, 150}, {180, 150}}},
};

class GridLayoutTest : public uitest::UiTest {};

TEST_F(GridLayoutTest, PlacesCellsRowByRowFromTheTopLeft) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        auto& g = box(*canvas, "Grid", 0, 0, 350, 400, false);
        auto* grid = g.addComponent<GridLayoutGroup>();
        grid->cellSize = {100, 100};
        grid->spacing = {10, 10};
        grid->constraint = c.constraint;
        grid->constraintCount = c.count > 0 ? c.count : 1;
        grid->childAlignment = c.alignment;
        grid->padding = c.padding;
        // The children start at 30 x 30 in the middle, so the 100 x 100 size and the corners
        // checked below come from the grid.
        for (int i = 0; i < c.children; ++i) box(g, "C" + std::to_string(i), 0, 0, 30, 30);
        engine::LayoutRebuilder::forceRebuild(g);
        EXPECT_EQ(grid->columns(), c.columns);
        EXPECT_EQ(grid->rows(), c.rows);
        for (int i = 0; i < c.children; ++i)
            EXPECT_EQ(uitest::placed(*g.child(i)), (Placed{c.corners[i].x, c.corners[i].y, 100, 100})) << "child " << i;
        // Takes this grid off the canvas before the next case builds its own.
        g.detach();
    }
}

TEST_F(GridLayoutTest, FitterSizesAGridToItsRowsAndColumns) {
    auto& g = box(*canvas, "Grid", 0, 0, 10, 10, false);
    auto* grid = g.addComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 5};
    grid->padding = {1, 2, 3, 4};
    grid->constraint = Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    auto* fit = g.addComponent<engine::ContentSizeFitter>();
    fit->horizontalFit = engine::ContentSizeFitter::Fit::PreferredSize;
    fit->verticalFit = engine::ContentSizeFitter::Fit::PreferredSize;
    for (int i = 0; i < 10; ++i) box(g, "C" + std::to_string(i), 0, 0, 30, 30);
    // An inactive child takes no cell. Counted in, it would open a fourth row and add 55 to the
    // height.
    g.child(9)->setActive(false);  // 9 cells: 3 rows
    engine::LayoutRebuilder::forceRebuild(g);
    // That is 323 x 167: the last column and row have no spacing after them, hence the -10 and -5.
    EXPECT_EQ(g.size(), (engine::Vec2{1 + 2 + 3 * 110 - 10, 3 + 4 + 3 * 55 - 5}));
}

TEST_F(GridLayoutTest, FitterMakesAListOf112ItemsExactlyTallEnough) {
    // Content of a vertical scroll list: stretched across, pinned to the top.
    auto& view = box(*canvas, "View", 0, 0, 500, 800, false);
    auto& content = view.createChild("Content");
    content.rect().anchorMin = {0, 1};
    // Both anchors lie on the top edge and span its width, so a sizeDelta of 0 gives the view's
    // full 500. With the pivot at the top, the list grows downwards.
    content.rect().anchorMax = {1, 1};
    content.rect().pivot = {0.5f, 1};
    content.rect().sizeDelta = {0, 0};
    auto* v = content.addComponent<engine::VerticalLayoutGroup>();
    v->spacing = 10;
    v->padding = {0, 0, 5, 5};
    content.addComponent<engine::ContentSizeFitter>()->verticalFit = engine::ContentSizeFitter::Fit::PreferredSize;
    for (int i = 0; i < 112; ++i) box(content, "B" + std::to_string(i + 1), 0, 0, 400, 100);
    frames(1);
    EXPECT_EQ(content.size(), (engine::Vec2{500, 5 + 112 * 100 + 111 * 10 + 5}));
    // The last item starts at 12215 and ends at 12315, which leaves the bottom padding of 5 in a
    // height of 12320.
    EXPECT_EQ(uitest::placed(*content.child(111)), (Placed{0, 5 + 111 * 110, 400, 100}));
    // More items: the next layout pass makes room.
    box(content, "B113", 0, 0, 400, 100);
    frames(1);
    EXPECT_EQ(content.size().y, 5 + 113 * 100 + 112 * 10 + 5);
}

}  // namespace
