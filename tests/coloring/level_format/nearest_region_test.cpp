// The outline part of the tap rule: a pixel on no region goes to the region
// of the nearest pixel within the radius that has one, the lowest id among
// equally near ones; a pixel on a region keeps it whatever the radius. The
// regions here are drawn as letters on a small grid ('.' is an outline).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coloring/level_format/region_hit_test.h"

namespace {

using coloring::Region;

// Row 0 is the top line of the drawing; y grows upwards as in the picture.
class Drawing {
public:
    explicit Drawing(std::vector<std::string> rows) : rows_(std::move(rows)) {
        for (int id = 0; id < 26; ++id) {
            Region r;
            r.id = id;
            regions_.push_back(r);
        }
    }
    const Region* at(int x, int y) const {
        const int row = static_cast<int>(rows_.size()) - 1 - y;
        if (row < 0 || row >= static_cast<int>(rows_.size()) || x < 0 ||
            x >= static_cast<int>(rows_[static_cast<std::size_t>(row)].size()))
            return nullptr;
        const char c = rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(x)];
        return c == '.' ? nullptr : &regions_[static_cast<std::size_t>(c - 'A')];
    }
    // The id FindNearestRegion gives, or -1.
    int nearest(int x, int y, int radius) const {
        const Region* r = coloring::FindNearestRegion(x, y, radius, [this](int px, int py) { return at(px, py); });
        return r ? r->id : -1;
    }

private:
    std::vector<std::string> rows_;
    std::vector<Region> regions_;
};

constexpr int A = 0, B = 1, None = -1;

TEST(NearestRegion, AnOutlinePixelGoesToTheNearestRegionWithinTheRadius) {
    // x:       0123456789
    const Drawing d({"AAA...BBB.",    // y = 4
                     "AAA...BBB.",    // y = 3
                     "AAA...BBB.",    // y = 2
                     "..........",    // y = 1
                     "CC........"});  // y = 0
    struct Case {
        const char* name;
        int x, y, radius, expected;
    };
    const Case cases[] = {
        {"on a region the radius does not matter", 1, 3, 0, A},
        {"on a region next to an outline", 6, 3, 5, B},
        {"an outline pixel with radius 0 hits nothing", 3, 3, 0, None},
        {"next to one region, at exactly the radius", 3, 3, 1, A},
        {"the nearer of two regions, though the farther has the lower id", 5, 3, 3, B},
        {"equally near on either side: the lowest id", 4, 3, 2, A},
        {"equally near above and below: the lowest id", 0, 1, 1, A},
        {"a diagonal neighbour is farther than 1", 3, 1, 1, None},
        {"a diagonal neighbour is within 2", 3, 1, 2, A},
        {"beyond the radius", 9, 0, 2, None},
        {"the same pixel with a larger radius", 9, 0, 3, B},
        {"far from every region", 5, 0, 2, None},
        {"off the drawing the nearest region still counts", -1, 3, 1, A},
        {"a negative radius finds nothing", 3, 3, -1, None},
    };
    for (const Case& c : cases) EXPECT_EQ(d.nearest(c.x, c.y, c.radius), c.expected) << c.name;
}

TEST(NearestRegion, ARadiusBeyondTheCapSearchesOnlyAsFarAsTheCap) {
    std::string far(coloring::kMaxNearestRegionRadius + 2, '.');
    far.back() = 'A';
    const Drawing d({far});
    EXPECT_EQ(d.nearest(0, 0, coloring::kMaxNearestRegionRadius + 5), None);
    EXPECT_EQ(d.nearest(1, 0, coloring::kMaxNearestRegionRadius + 5), A) << "at the cap";
}

TEST(NearestRegion, NoRegionAnywhereGivesNothing) {
    const Drawing d({".....", ".....", "....."});
    EXPECT_EQ(d.nearest(2, 1, 8), None);
}

}  // namespace
