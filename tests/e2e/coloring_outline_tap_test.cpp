// Taps on the outlines of a catalog picture (the dark lines, where no region
// lies): next to a region of the selected colour the tap paints that region,
// next to a region of another colour it paints nothing, and far from every
// region it does nothing. The tap points come from the cat's level file: a
// map of which region holds each picture pixel, then outline pixels whose
// surroundings leave no doubt, turned into window pixels through where the
// first run's dump shows the picture.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "coloring/level_format/level_file_reader.h"
#include "coloring/level_format/region_hit_test.h"
#include "e2e/app_runner.h"
#include "e2e/coloring_script.h"

namespace {

using e2e::coloringOf;
using e2e::kOpenCat;
using e2e::kToCategory;

// How far a tap on an outline reaches on the screen, and margins around it so
// that rounding a pixel to the window and back cannot change a case.
constexpr float kReachOnScreen = 8;
constexpr int kMargin = 3;

coloring::LevelFileData catLevel() {
    std::ifstream in(std::string(SC_CONTENT_DIR) + "/Levels/animals/cat_bytes", std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    coloring::LevelFileData data;
    std::string error;
    EXPECT_TRUE(coloring::parseLevelFile(bytes, data, error)) << error;
    return data;
}

// Which region (by the tap rule) holds each pixel; -1 for an outline pixel.
struct RegionMap {
    int width = 0, height = 0;
    std::vector<int> ids;
    explicit RegionMap(const coloring::LevelFileData& data)
        : width(data.imageWidth), height(data.imageHeight), ids(static_cast<std::size_t>(width * height), -1) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                ids[static_cast<std::size_t>(y * width + x)] = coloring::RegionIdAt(data, x, y);
    }
    int at(int x, int y) const {
        return x < 0 || y < 0 || x >= width || y >= height ? -1 : ids[static_cast<std::size_t>(y * width + x)];
    }
    // The regions holding some pixel within `radius` of (x, y), and the distance to the closest such pixel.
    std::set<int> around(int x, int y, int radius, float& closest) const {
        std::set<int> found;
        closest = INFINITY;
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx) {
                const float d = std::hypot(float(dx), float(dy));
                if (d > float(radius) || at(x + dx, y + dy) < 0) continue;
                found.insert(at(x + dx, y + dy));
                closest = std::min(closest, d);
            }
        return found;
    }
};

struct Pixel {
    int x, y;
};

// The first outline pixel (scanning rows) that the predicate accepts, inside
// the drawing: the picture's own frame is left out by `inset` pixels.
template <class Accept>
std::optional<Pixel> findOutlinePixel(const RegionMap& map, int inset, Accept accept) {
    for (int y = inset; y < map.height - inset; y += 2)
        for (int x = inset; x < map.width - inset; x += 2)
            if (map.at(x, y) < 0 && accept(x, y)) return Pixel{x, y};
    return std::nullopt;
}

// Where the dump shows the picture: its window rectangle (x, y, w, h; y down).
nlohmann::json pictureRect(const nlohmann::json& dump) {
    for (const auto& o : dump["objects"])
        if (o["path"].get<std::string>().ends_with("picture_container/picture_creator/picture_image"))
            return o["screenRect"];
    return nullptr;
}

}  // namespace

TEST(ColoringOutlineTapE2E, AnOutlineTapPaintsTheNearbyRegionOnlyWhenItHasTheSelectedColour) {
    const coloring::LevelFileData data = catLevel();
    ASSERT_GT(data.imageWidth, 0);
    const RegionMap map(data);

    e2e::AppRunner runner("coloring_outline");
    auto first = runner.run(kToCategory + kOpenCat + "dump game\n");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const auto game = first.dump("game");
    ASSERT_EQ(coloringOf(game)["level"], "animals_cat");
    const auto rect = pictureRect(game);
    ASSERT_TRUE(rect.is_array()) << "the dump shows where the picture is";
    const float scale = float(rect[2]) / float(data.imageWidth);
    ASSERT_NEAR(float(rect[3]) / float(data.imageHeight), scale, 1e-3);
    const int reach = int(std::lround(kReachOnScreen / scale));
    ASSERT_GT(reach, kMargin) << "the picture shows small enough for outline taps to reach a few pixels";
    const int selected = coloringOf(game)["selectedColor"];
    const int inset = 4 * (reach + kMargin);
    auto colourOf = [&](int id) { return data.regions[static_cast<std::size_t>(id)].colorIndex; };

    // Next to exactly one region, well inside the reach, with nothing else a little beyond it.
    auto nextToOne = [&](bool ofSelectedColour) {
        return findOutlinePixel(map, inset, [&](int x, int y) {
            float closest = 0;
            const auto regions = map.around(x, y, reach + kMargin, closest);
            return regions.size() == 1 && closest <= float(reach - kMargin) && colourOf(*regions.begin()) >= 0 &&
                   (colourOf(*regions.begin()) == selected) == ofSelectedColour;
        });
    };
    auto farFromAll = findOutlinePixel(map, inset, [&](int x, int y) {
        float closest = 0;
        return map.around(x, y, reach + kMargin, closest).empty();
    });
    struct Case {
        const char* name;
        const char* dump;
        std::optional<Pixel> pixel;
        bool paints;
    };
    // The painting case last: finishing a colour moves the palette on.
    const Case cases[] = {
        {"far from every region", "far", farFromAll, false},
        {"next to a region of another colour", "other", nextToOne(false), false},
        {"next to a region of the selected colour", "selected", nextToOne(true), true},
    };

    std::string script = kToCategory + kOpenCat;
    for (const Case& c : cases) {
        ASSERT_TRUE(c.pixel) << "the cat has an outline pixel " << c.name;
        const float sx = float(rect[0]) + (float(c.pixel->x) + 0.5f) * scale;
        const float sy = float(rect[1]) + float(rect[3]) - (float(c.pixel->y) + 0.5f) * scale;
        script += "tap " + std::to_string(int(std::floor(sx))) + " " + std::to_string(int(std::floor(sy))) +
                  "\nframes 3\ndump " + c.dump + "\n";
    }
    auto second = runner.run(script);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_FALSE(second.logHas("\nE ")) << second.log;

    std::vector<int> painted;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.paints) {
            float closest = 0;
            painted.push_back(*map.around(c.pixel->x, c.pixel->y, reach + kMargin, closest).begin());
        }
        const auto dump = second.dump(c.dump);
        nlohmann::json progress = coloringOf(dump)["progress"];  // a copy: a missing level reads as null
        if (painted.empty()) EXPECT_FALSE(progress.contains("animals_cat")) << progress;
        else EXPECT_EQ(progress["animals_cat"]["colored"], nlohmann::json(painted));
    }
}
