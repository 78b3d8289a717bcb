// The picture on the game screen, drawn by the headless renderer: a region
// of the selected colour (its highlight pattern, drawn from large textured
// triangles cut where the pattern repeats) and an unpainted white one show
// no dark pixel of the black outline layer beneath them, zoomed in (drawn
// whole and as each frame's differences) and at the fit view of pictures of
// every kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app_runner.h"
#include "coloring_script.h"
#include "level_navigation.h"
#include "screenshot_pixels.h"

namespace {

// Two fingers spread from the picture's middle, then let go and settle.
std::string pinchOut() {
    std::string s = "down 0 440 800\ndown 1 640 800\nframes 1\n";
    for (int spread : {40, 100, 200, 300}) {
        s += "move 0 " + std::to_string(440 - spread) + " 800\nmove 1 " + std::to_string(640 + spread) +
             " 800\nframes 1\n";
    }
    return s + "up 0 140 800\nup 1 940 800\nframes 20\n";
}

bool light(e2e::Rgb c) { return c.r + c.g + c.b > 550; }

std::uint32_t key(e2e::Rgb c) { return static_cast<std::uint32_t>(c.r << 16 | c.g << 8 | c.b); }

// Dark pixels surrounded by the region around `seed`: each has at least 20
// of its 24 neighbours in it (a crack, not an outline). The region is the
// area connected to the seed in the light colours found near it (the
// pattern's), so it stops at the outlines and at other light areas.
int darkPixelsInside(const platform::Image& img, int seedX, int seedY) {
    const int w = img.width, h = img.height;
    std::set<std::uint32_t> colours;
    for (int y = std::max(0, seedY - 15); y <= std::min(h - 1, seedY + 15); ++y)
        for (int x = std::max(0, seedX - 15); x <= std::min(w - 1, seedX + 15); ++x)
            if (light(e2e::pixel(img, x, y))) colours.insert(key(e2e::pixel(img, x, y)));
    auto inRegion = [&](int x, int y) { return colours.count(key(e2e::pixel(img, x, y))) > 0; };
    std::vector<char> in(static_cast<std::size_t>(w) * h, 0);
    // The seed is the number label's place, which the label's dark digits
    // may cover: start from the nearest light pixel instead.
    for (int r = 0; r <= 15 && !inRegion(seedX, seedY); ++r)
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                const int x = std::clamp(seedX + dx, 0, w - 1), y = std::clamp(seedY + dy, 0, h - 1);
                if (!inRegion(seedX, seedY) && inRegion(x, y)) seedX = x, seedY = y;
            }
    EXPECT_TRUE(inRegion(seedX, seedY)) << "no light pixel near " << seedX << ", " << seedY;
    if (!inRegion(seedX, seedY)) return 0;
    std::vector<int> todo{seedY * w + seedX};
    in[todo[0]] = 1;
    while (!todo.empty()) {
        const int p = todo.back();
        todo.pop_back();
        const int x = p % w, y = p / w;
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= w || ny >= h || in[ny * w + nx] || !inRegion(nx, ny)) continue;
            in[ny * w + nx] = 1;
            todo.push_back(ny * w + nx);
        }
    }
    int cracks = 0;
    for (int y = 2; y < h - 2; ++y)
        for (int x = 2; x < w - 2; ++x) {
            const e2e::Rgb c = e2e::pixel(img, x, y);
            if (c.r + c.g + c.b > 250) continue;
            int around = 0;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) around += in[(y + dy) * w + x + dx];
            cracks += around >= 20;
        }
    return cracks;
}

}  // namespace

TEST(PictureSeamsE2E, HighlightedRegionsShowNoOutlineThroughThem) {
    const std::string script = e2e::kToCategory + e2e::kOpenCat + pinchOut() + "screenshot zoomed\ndump zoomed\nquit\n";
    for (bool whole : {false, true}) {
        SCOPED_TRACE(whole ? "drawn whole" : "drawn as differences");
        e2e::AppRunner runner(whole ? "seams_whole" : "seams_retained");
        std::vector<std::string> options = {"--seed", "5", "--now", "2026-06-01T12:00:00"};
        if (whole) options.push_back("--full-redraw");
        auto run = runner.run(script, options);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const auto game = e2e::coloringOf(run.dump("zoomed"));
        const platform::Image shot = run.screenshot("zoomed");
        ASSERT_FALSE(shot.empty());
        int checked = 0;
        for (const auto& r : game["regions"]) {
            if (r["color"] != game["selectedColor"] || r["colored"] == true || r["screen"].is_null()) continue;
            const int x = r["screen"][0], y = r["screen"][1];
            if (x < 0 || y < 0 || x >= shot.width || y >= shot.height) continue;
            ++checked;
            EXPECT_EQ(darkPixelsInside(shot, x, y), 0) << "region " << r["id"];
        }
        EXPECT_GT(checked, 0) << "a highlighted region is on screen";
    }
}

struct FitCase {
    const char* level;
    const char* tab;
};

TEST(PictureSeamsE2E, RegionsAtTheFitViewShowNoOutlineThroughThem) {
    const FitCase cases[] = {{"food_watermelon", "All"},
                             {"animals_cat", "Animals"},
                             {"vehicles_helicopter", "All"},
                             {"mandalas_mandala_fine_1", "All"},
                             {"stained_glass_glass_fine_1", "All"}};
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.level);
        e2e::AppRunner runner(std::string("seams_fit_") + c.level);
        const std::string open = e2e::scriptToLevel(runner, c.level, c.tab, {});
        ASSERT_FALSE(open.empty());
        auto run = runner.run(open + "screenshot fit\ndump fit\nquit\n", {});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const auto game = e2e::coloringOf(run.dump("fit"));
        ASSERT_EQ(game["level"], c.level);
        const platform::Image shot = run.screenshot("fit");
        ASSERT_FALSE(shot.empty());
        int highlighted = 0, white = 0;
        for (const auto& r : game["regions"]) {
            if (r["colored"] == true || r["screen"].is_null()) continue;
            const int x = r["screen"][0], y = r["screen"][1];
            if (x < 0 || y < 0 || x >= shot.width || y >= shot.height) continue;
            ++(r["color"] == game["selectedColor"] ? highlighted : white);
            EXPECT_EQ(darkPixelsInside(shot, x, y), 0) << "region " << r["id"] << " at " << x << ", " << y;
        }
        EXPECT_GT(highlighted, 0) << "a highlighted region is on screen";
        EXPECT_GT(white, 0) << "an unpainted region is on screen";
    }
}
