// A tap the picture area reports on no region (an outline) paints the nearest
// region within the radius the game screen gives, by the same rules as a
// tap on that region; without a radius such a tap paints nothing.
#include <gtest/gtest.h>

#include "flow_fixture.h"

using coloringtest::picture;
using coloringtest::squareRegion;

namespace {

class OutlineTapTest : public coloringtest::FlowTest {};

TEST_F(OutlineTapTest, AnOutlineTapPaintsTheNearestRegionWhenItHasTheSelectedColour) {
    // Colour 0 at x 0..9, a gap (x 10..13), colour 1 at x 14..23; colour 0 again far right at x 40..49.
    const auto data = picture(2, {squareRegion(0, 0, 0, 10), squareRegion(1, 14, 0, 10), squareRegion(0, 40, 0, 10)});
    struct Case {
        const char* name;
        int x, y, colour, radius;
        int painted;  // region id, or -1
    };
    const Case cases[] = {
        {"in the gap next to the selected colour", 11, 5, 0, 3, 0},
        {"in the gap next to another colour", 12, 5, 0, 3, -1},
        {"the same tap with that colour selected", 12, 5, 1, 3, 1},
        {"beyond the radius", 30, 5, 0, 3, -1},
        {"in the gap without a radius", 11, 5, 0, 0, -1},
        {"on a region's own diagonal (no triangle holds it)", 5, 5, 0, 2, 0},
    };
    loadFlow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto level = writtenLevel(c.name, data);
        startAndLoad(level);
        bool completed, hint, coins;
        const bool done = game->TryColorRegion(c.x, c.y, c.colour, completed, hint, coins, c.radius);
        EXPECT_EQ(done, c.painted >= 0);
        const auto& set = level->LevelSaveData()->coloredRegions;
        EXPECT_EQ(std::vector<int>(set.begin(), set.end()),
                  c.painted >= 0 ? std::vector<int>{c.painted} : std::vector<int>{});
    }
}

TEST_F(OutlineTapTest, AnOutlineTapNextToAPaintedRegionPaintsNothingElse) {
    loadFlow();
    auto level = writtenLevel("two", picture(1, {squareRegion(0, 0, 0, 10), squareRegion(0, 12, 0, 10)}));
    startAndLoad(level);
    bool completed, hint, coins;
    ASSERT_TRUE(game->TryColorRegion(2, 6, 0, completed, hint, coins));
    // x 10 is nearer region 0 (painted) than region 1: the tap goes to region 0, as a tap on it would.
    EXPECT_FALSE(game->TryColorRegion(10, 5, 0, completed, hint, coins, 4));
    EXPECT_EQ(level->LevelSaveData()->coloredRegions.size(), 1u);
}

}  // namespace
