/*
 * Works out an input script that takes the app from its launch to a level, by trial runs. Each
 * trial replays the script so far from the start, dumps the library, and uses the dumped positions
 * to choose the next tap or swipe to append. This relies on the same script leading to the same
 * screen each time. A failed search records a test failure and returns an empty script.
 */
#include "e2e/level_navigation.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "e2e/coloring_script.h"

namespace e2e {
namespace {

const std::string kToLibrary = "seconds 5.3\nclick BoyamaButon\nframes 10\n";
// Allows seven looks at the list: one before any swipe and one after each of six.
constexpr int kMostSwipes = 6;

std::string tapThen(const nlohmann::json& screen, const std::string& wait) {
    return "tap " + std::to_string(int(screen[0])) + " " + std::to_string(int(screen[1])) + "\n" + wait;
}

// The library as the script leaves it.
nlohmann::json libraryAfter(AppRunner& runner, const std::string& script, ScreenSize size) {
    // The dump goes only into this run's copy, so the caller's script stays free of probing
    // commands.
    auto run = runner.run(script + "dump nav\n", {"--size", size.option()});
    if (run.exitCode != 0) {
        ADD_FAILURE() << "the run to the library failed: " << run.output;
        // Becomes a JSON null, which callers must check before reading items.
        return nullptr;
    }
    return run.dump("nav");
}

}  // namespace

std::string swipeUp(ScreenSize size, float fraction) {
    // Ten steps, then still for a while before the release, so the list ends
    // where the finger left it instead of flying on.
    const int x = size.width / 2, from = size.height * 3 / 4;
    // At height 1920 and fraction 0.3 the finger goes from 1440 up to 864. Fractions above 0.75
    // would end off the screen.
    const int to = from - static_cast<int>(fraction * static_cast<float>(size.height));
    std::string s = "down 0 " + std::to_string(x) + " " + std::to_string(from) + "\n";
    // Multiplying before dividing makes step 10 land exactly on the release point.
    for (int k = 1; k <= 10; ++k)
        s += "move 0 " + std::to_string(x) + " " + std::to_string(from + (to - from) * k / 10) + "\nframes 1\n";
    return s + "frames 10\nup 0 " + std::to_string(x) + " " + std::to_string(to) + "\nframes 20\n";
}

std::string scriptToLevel(AppRunner& runner, const std::string& levelId, const std::string& tab, ScreenSize size) {
    std::string script = kToLibrary;
    nlohmann::json library = libraryAfter(runner, script, size);
    if (library.is_null()) return {};
    bool tabFound = false;
    for (const auto& item : coloringOf(library)["categoryItems"]) {
        if (item["name"] != tab) continue;
        tabFound = true;
        // A tab that is already selected needs no tap, so the script stays as it is.
        if (item["selected"] == true) break;
        if (item["screen"].is_null()) {
            ADD_FAILURE() << "the tab " << tab << " does not show";
            return {};
        }
        script += tapThen(item["screen"], "frames 20\n");
    }
    if (!tabFound) {
        ADD_FAILURE() << "no tab " << tab;
        return {};
    }
    for (int swipes = 0; swipes <= kMostSwipes; ++swipes) {
        library = libraryAfter(runner, script, size);
        if (library.is_null()) return {};
        for (const auto& item : coloringOf(library)["levelItems"]) {
            // A cell whose middle is on the screen's middle part: clear of the bars and fully tappable.
            if (item["level"] != levelId || item["screen"].is_null()) continue;
            const float y = item["screen"][1];
            // On a 1920-high screen this accepts middles between 288 and 1536.
            if (y > 0.15f * size.height && y < 0.8f * size.height)
                return script + tapThen(item["screen"], "seconds 1.5\n");
        }
        // The swipe is shorter than the accepted band, 0.3 against 0.65 of the height, so a cell
        // cannot jump across it between two looks.
        script += swipeUp(size, 0.3f);
    }
    ADD_FAILURE() << "the cell of " << levelId << " never showed on the " << tab << " tab";
    return {};
}

}  // namespace e2e
