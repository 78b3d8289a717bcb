// The screens the app benchmarks visit, reached as a user reaches them, and
// the scrolling done on them.
//
//   bench::AppInProcess app("bench_x", bench::kAppOptions);
//   app.start(); app.run(bench::kToLibrary);
//   bench::FrameTimes t;
//   bench::scrollDownAndUp(app, t, bench::kLibraryView);
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app_in_process.h"
#include "coloring/game_manager.h"
#include "coloring/screens/library_screen.h"
#include "engine/runtime.h"
#include "engine/ui/scroll/scroll_rect.h"

namespace bench {

// Minute 12 of a fixed day, connected, with an ad network that fills nothing,
// so that no ad and no offline popup covers the screens.
inline const std::vector<std::string> kAppOptions = {"--now", "2026-03-31T10:12:00", "--network", "on", "--ads",
                                                     "nofill"};
// From the launch (intro included) to each screen, with a moment to settle.
inline const char* const kToList = "seconds 5.3\nclick SesTestiButon\nframes 3\nseconds 1\n";
inline const char* const kToPlay = "seconds 5.3\nclick SesTestiButon\nframes 3\nclick ResimButon31\nseconds 2\n";
inline const char* const kToLibrary = "seconds 5.3\nclick BoyamaButon\nframes 10\nseconds 2\n";
inline const char* const kListView = "Canvas/ListArea";
inline const char* const kLibraryView = "Canvas/Screens/Main/Body/Library/Levels";
// The library is scrolled until about this many thumbnails went by.
constexpr int kThumbnailsToPass = 200;

// Down to the end of the vertical scroll view at `path` and back up, by drags;
// false (with a message) when the view is missing or stuck.
inline bool scrollDownAndUp(AppInProcess& app, FrameTimes& t, const char* path) {
    engine::Object* o = app.runtime().find(path);
    engine::ScrollRect* view = o ? o->getComponent<engine::ScrollRect>() : nullptr;
    if (!view) {
        std::fprintf(stderr, "no scroll view '%s'\n", path);
        return false;
    }
    for (bool towardsEnd : {true, false})
        if (!app.scrollToEnd(t, *view, towardsEnd, 900, 15, 2000)) {
            std::fprintf(stderr, "'%s' did not reach its %s\n", path, towardsEnd ? "end" : "start");
            return false;
        }
    return true;
}

// The library's "All" grid: how many thumbnails it holds (0 when the library
// is not showing it, with a message).
inline std::size_t libraryThumbnails(AppInProcess& app) {
    auto* screen = app.runtime().findComponent<coloring::LibraryScreen>();
    auto* games = coloring::GameManager::Instance();
    if (!screen || !games || screen->ActiveCategoryIndex() != 0) {
        std::fprintf(stderr, "the library does not show its \"All\" grid\n");
        return 0;
    }
    return games->AllLevels().size();
}

// Round trips (down and back up, each passing every thumbnail twice) that pass
// about kThumbnailsToPass thumbnails; at least one.
inline int libraryRoundTrips(std::size_t thumbnails) {
    if (thumbnails == 0) return 1;
    return std::max(1, static_cast<int>(std::ceil(kThumbnailsToPass / (2.0 * static_cast<double>(thumbnails)))));
}

// Scrolls the library's grid through about kThumbnailsToPass thumbnails.
inline bool scrollLibrary(AppInProcess& app, FrameTimes& t, int roundTrips) {
    for (int i = 0; i < roundTrips; ++i)
        if (!scrollDownAndUp(app, t, kLibraryView)) return false;
    return true;
}

}  // namespace bench
