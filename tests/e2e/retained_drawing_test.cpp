// Headless frames are drawn as their differences from the frame before; the
// screens must come out exactly as when every frame is drawn whole. The same
// walk (the character list scrolled, a character singing, the coloring library
// scrolled, a picture painted and panned) runs both ways and every screenshot
// is compared pixel for pixel.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app_runner.h"
#include "coloring_script.h"

namespace {

// A drag of `steps` moves of `dy` pixels from (x, y), one frame each, with a
// screenshot every `every` moves.
std::string drag(const std::string& name, int x, int y, int dy, int steps, int every) {
    std::string s = "down 0 " + std::to_string(x) + " " + std::to_string(y) + "\n";
    for (int i = 1; i <= steps; ++i) {
        s += "move 0 " + std::to_string(x) + " " + std::to_string(y + i * dy) + "\nframes 1\n";
        if (i % every == 0) s += "screenshot " + name + std::to_string(i) + "\n";
    }
    return s + "up 0 " + std::to_string(x) + " " + std::to_string(y + steps * dy) + "\nframes 12\nscreenshot " + name +
           "_settled\n";
}

struct Walk {
    const char* what;
    std::string script;
};

std::vector<std::string> shotNames(const std::string& script) {
    std::vector<std::string> names;
    for (std::size_t at = script.find("screenshot "); at != std::string::npos; at = script.find("screenshot ", at + 1))
        names.push_back(script.substr(at + 11, script.find('\n', at) - at - 11));
    return names;
}

int differingPixels(const platform::Image& a, const platform::Image& b) {
    if (a.width != b.width || a.height != b.height || a.empty()) return -1;
    int n = 0;
    for (std::size_t i = 0; i + 3 < a.rgba.size(); i += 4) n += std::memcmp(&a.rgba[i], &b.rgba[i], 3) != 0;
    return n;
}

}  // namespace

TEST(RetainedDrawingE2E, ScreensMatchFramesDrawnWhole) {
    const Walk walks[] = {
        {"sound test", "seconds 5.3\nclick SesTestiButon\nframes 3\nscreenshot list\n" +
                           drag("list", 540, 1500, -30, 24, 8) + drag("back", 540, 700, 40, 12, 6) +
                           "click ResimButon31\nseconds 2\nscreenshot play\n"
                           "down 0 415 1530\nframes 4\nscreenshot sing4\nframes 7\nscreenshot sing11\nup 0 415 1530\n"
                           "frames 6\nscreenshot sang\nquit\n"},
        {"coloring book", e2e::kToCategory + "screenshot library\n" + drag("grid", 540, 1400, -40, 16, 8) +
                              drag("grid_back", 540, 800, 60, 8, 8) + e2e::kOpenCat +
                              "screenshot game\ntap 540 900\nframes 3\nscreenshot tapped\n" +
                              drag("pan", 540, 900, 25, 8, 4) + "quit\n"},
    };
    const std::vector<std::string> deterministic = {"--seed", "5", "--now", "2026-06-01T12:00:00"};
    for (const Walk& walk : walks) {
        e2e::AppRunner retainedRunner(std::string("retained_") + (walk.what[0] == 's' ? "sound" : "coloring"));
        e2e::AppRunner wholeRunner(std::string("whole_") + (walk.what[0] == 's' ? "sound" : "coloring"));
        auto retained = retainedRunner.run(walk.script, deterministic);
        auto wholeOptions = deterministic;
        wholeOptions.push_back("--full-redraw");
        auto whole = wholeRunner.run(walk.script, wholeOptions);
        ASSERT_EQ(retained.exitCode, 0) << walk.what << ": " << retained.output;
        ASSERT_EQ(whole.exitCode, 0) << walk.what << ": " << whole.output;
        for (const std::string& shot : shotNames(walk.script)) {
            const platform::Image a = retained.screenshot(shot), b = whole.screenshot(shot);
            EXPECT_FALSE(a.empty()) << walk.what << " / " << shot;
            EXPECT_EQ(differingPixels(a, b), 0) << walk.what << " / " << shot;
        }
    }
}
