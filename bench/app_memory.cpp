// App memory benchmark: the process's peak resident memory while the real app
// (in process, headless at 1080 x 1920) scrolls the whole character list, and
// while it scrolls the coloring library's "All" grid through about 200
// thumbnails, each screen in a child process of its own so that their peaks do
// not mix. Prints the peak, its growth from the resident size at the screen's
// start, and the most levels the coloring load cache held at once, which must
// stay within the cache's bound (25 loaded levels); one "ok"/"over" line per check.
//
//   bench_app_memory            runs both screens, each in a child
//   bench_app_memory list|library
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app_in_process.h"
#include "app_screens.h"
#include "coloring/game_manager.h"
#include "coloring/levels/load_manager.h"
#include "platform/support/process_stats.h"

namespace {

// The coloring load cache's default bound of loaded levels.
constexpr int kCacheBound = 25;

double mb(std::int64_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

// Levels whose level file is parsed and held: the cache's own list, and every
// level of the catalog that has its data (the same unless something else holds one).
struct LoadedCount {
    std::size_t cache = 0, catalog = 0;
};

LoadedCount loadedLevels() {
    LoadedCount n;
    if (coloring::LoadManager::Exists()) n.cache = coloring::LoadManager::Instance()->LoadedLevels().size();
    if (coloring::GameManager::Exists())
        for (const auto& level : coloring::GameManager::Instance()->AllLevels())
            n.catalog += level->LevelFileData() != nullptr;
    return n;
}

// One screen: reach it, note the resident size, scroll, report.
int runScreen(const std::string& screen) {
    const bool library = screen == "library";
    if (!library && screen != "list") {
        std::fprintf(stderr, "bench_app_memory: unknown screen '%s' (list or library)\n", screen.c_str());
        return 2;
    }
    bench::AppInProcess app("bench_app_memory_" + screen, bench::kAppOptions);
    if (!app.ok() || !app.start() || !app.run(library ? bench::kToLibrary : bench::kToList)) return 1;
    std::size_t thumbnails = 0;
    int roundTrips = 1;
    if (library) {
        thumbnails = bench::libraryThumbnails(app);
        if (thumbnails == 0) return 1;
        roundTrips = bench::libraryRoundTrips(thumbnails);
    }
    const std::int64_t peakBefore = platform::peakResidentBytes();
    const std::int64_t start = platform::processStats().residentBytes;
    // Without a reset the peak is the whole process's, start-up included.
    const bool fresh = platform::resetPeakResident();
    LoadedCount most = loadedLevels();
    app.afterFrame = [&] {
        LoadedCount now = loadedLevels();
        most.cache = std::max(most.cache, now.cache);
        most.catalog = std::max(most.catalog, now.catalog);
    };
    bench::FrameTimes frames;
    bool scrolled = library ? bench::scrollLibrary(app, frames, roundTrips)
                            : bench::scrollDownAndUp(app, frames, bench::kListView);
    if (!scrolled) return 1;
    const std::int64_t peak = platform::peakResidentBytes();
    if (peak < 0 || start < 0) {
        std::fprintf(stderr, "bench_app_memory: this system does not report resident memory\n");
        return 1;
    }
    const bool cached = coloring::LoadManager::Exists();
    const int bound = cached ? coloring::LoadManager::Instance()->MaxLoadedLevels() : kCacheBound;
    const bool within = static_cast<int>(std::max(most.cache, most.catalog)) <= bound;
    if (library && std::max(most.cache, most.catalog) == 0) {
        std::fprintf(stderr, "bench_app_memory: the library loaded no level while scrolling; nothing was measured\n");
        return 1;
    }

    std::printf("  %s, %zu frames%s\n", library ? "library \"All\" grid scrolled" : "character list scrolled",
                frames.ms.size(),
                library ? (" (" + std::to_string(thumbnails) + " thumbnails, " + std::to_string(2 * roundTrips) +
                           " passes, " + std::to_string(thumbnails * 2 * roundTrips) + " thumbnails scrolled by)")
                              .c_str()
                        : "");
    std::printf("    resident at the screen's start %8.1f MB (process peak so far %.1f MB)\n", mb(start),
                mb(peakBefore));
    std::printf("    peak while scrolling           %8.1f MB%s\n", mb(peak), fresh ? "" : " (the whole process's)");
    std::printf("    growth from the start          %8.1f MB   %.2f x the start\n", mb(peak - start),
                static_cast<double>(peak) / static_cast<double>(start));
    std::printf("    loaded levels at most          %8zu      (cache list %zu, catalog levels holding data %zu)\n",
                std::max(most.cache, most.catalog), most.cache, most.catalog);
    std::printf("    check: loaded levels <= %d (the load cache's bound): %s%s\n", bound, within ? "ok" : "over",
                cached ? "" : " (this screen has no coloring load cache)");
    return within ? 0 : 3;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) return runScreen(argv[1]);
    std::printf("App memory, headless %d x %d, each screen in a child process\n", bench::AppInProcess::kWidth,
                bench::AppInProcess::kHeight);
    int failed = 0;
    for (const char* screen : {"list", "library"}) {
        int code = bench::runSelfWith({screen});
        if (code != 0) {
            std::printf("  %s: %s\n", screen, code == 3 ? "over the load cache's bound" : "could not run");
            ++failed;
        }
    }
    return failed ? 1 : 0;
}
