// Finds the taps that open a picture of the library on the game screen, at
// any screen size: the library's tab, then swipes up its grid until the
// picture's cell shows, each step read from the dump of a run of its own (a
// fixed-step run lays the screens out the same way every time).
//
//   e2e::AppRunner runner("fit");
//   const std::string open = e2e::scriptToLevel(runner, "food_watermelon", "Food", {1080, 1920});
//   auto run = runner.run(open + "dump game\n", {"--size", "1080x1920"});
#pragma once
#include <string>
#include <vector>

#include "e2e/app_runner.h"

namespace e2e {

struct ScreenSize {
    int width = 1080, height = 1920;
    std::string option() const { return std::to_string(width) + "x" + std::to_string(height); }
};

// The script from the launch to the level's game screen (its file loaded);
// empty, with a test failure, when the cell never shows.
std::string scriptToLevel(AppRunner& runner, const std::string& levelId, const std::string& tab, ScreenSize size);

// A slow swipe up the middle of the screen, over the given fraction of its height.
std::string swipeUp(ScreenSize size, float fraction);

}  // namespace e2e
