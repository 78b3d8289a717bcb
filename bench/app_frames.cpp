// App frame benchmark: the real app in process, headless at 1080 x 1920 with a
// fixed step, reached as a user reaches each screen, with every frame timed:
//   - the character list scrolled from top to bottom and back by pointer drags;
//   - the play screen while a character sings (an arrow pressed, the frames
//     timed while its clip plays);
//   - the coloring library's "All" grid scrolled through its thumbnails (down
//     and back, as many times as it takes to pass about 200 thumbnails);
// and an idle frame on each of those screens. Each prints its median and worst
// frame as a share of the 50 ms frame (targets: median under 10 %, worst under
// 50 %) and its median against the same runtime's frame of an empty scene at
// the same size (the clear + present floor), measured in this run.
//
//   bench_app_frames [--full-redraw ...]                 every screen, each in a child process
//   bench_app_frames list|play|library [--full-redraw ...]
// Options starting with "--" are handed to the app (--full-redraw: every frame
// drawn whole, the baseline of drawing only what changed).
#include <cstdio>
#include <string>
#include <vector>

#include "app_in_process.h"
#include "app_screens.h"
#include "engine/audio/audio_source.h"
#include "engine/runtime.h"
#include "engine/ui/scroll/scroll_rect.h"

namespace {

constexpr double kFrameBudgetMs = 50;  // 20 frames a second
constexpr double kMedianTarget = 0.10, kWorstTarget = 0.50;
constexpr int kIdleFrames = 40;
constexpr int kFloorFrames = 40;

const char* kArrows = "Canvas/OklarPanel";
constexpr float kArrowX = 415, kArrowY = 1530;

struct Row {
    std::string label;
    bench::FrameTimes times;
    double floorMs = 0;  // the empty scene's median frame in the same runtime
};

bool anyPlaying(engine::Object& o) {
    for (auto* s : o.getComponents<engine::AudioSource>())
        if (s->isPlaying()) return true;
    return false;
}

// The empty scene's floor measured in the fresh runtime first, then the screen reached.
bool reach(bench::AppInProcess& app, const char* script, double& floorMs) {
    if (!app.ok()) return false;
    floorMs = app.emptySceneFrames(kFloorFrames).median();
    return app.start() && app.run(script);
}

bool characterList(const std::vector<std::string>& options, std::vector<Row>& rows) {
    bench::AppInProcess app("bench_app_frames", options);
    double floorMs = 0;
    if (!reach(app, bench::kToList, floorMs)) return false;
    Row idle{"character list idle", {}, floorMs}, scrolling{"character list scrolling", {}, floorMs};
    app.idle(idle.times, kIdleFrames);
    if (!bench::scrollDownAndUp(app, scrolling.times, bench::kListView)) return false;
    rows.push_back(idle);
    rows.push_back(scrolling);
    return true;
}

bool playScreen(const std::vector<std::string>& options, std::vector<Row>& rows) {
    bench::AppInProcess app("bench_app_frames", options);
    double floorMs = 0;
    if (!reach(app, bench::kToPlay, floorMs)) return false;
    engine::Runtime& rt = app.runtime();
    Row idle{"play screen idle (dancing)", {}, floorMs}, singing{"play screen singing", {}, floorMs};
    app.idle(idle.times, kIdleFrames);
    engine::Object* arrows = rt.find(kArrows);
    if (!arrows) {
        std::fprintf(stderr, "bench_app_frames: no '%s' on the play screen\n", kArrows);
        return false;
    }
    using T = platform::WindowEvent::Type;
    rt.injectEvent({T::PointerDown, 0, kArrowX, kArrowY});
    app.frame(singing.times);
    rt.injectEvent({T::PointerUp, 0, kArrowX, kArrowY});
    app.frame(singing.times);
    if (!anyPlaying(*arrows)) {
        std::fprintf(stderr, "bench_app_frames: the arrow at %g,%g started no clip\n", kArrowX, kArrowY);
        return false;
    }
    for (int i = 0; i < 400 && anyPlaying(*arrows); ++i) app.frame(singing.times);
    rows.push_back(idle);
    rows.push_back(singing);
    return true;
}

bool library(const std::vector<std::string>& options, std::vector<Row>& rows, std::size_t& thumbnails, int& passes) {
    bench::AppInProcess app("bench_app_frames", options);
    double floorMs = 0;
    if (!reach(app, bench::kToLibrary, floorMs)) return false;
    thumbnails = bench::libraryThumbnails(app);
    if (thumbnails == 0) return false;
    passes = 2 * bench::libraryRoundTrips(thumbnails);
    Row idle{"library idle", {}, floorMs}, scrolling{"library scrolling", {}, floorMs};
    app.idle(idle.times, kIdleFrames);
    if (!bench::scrollLibrary(app, scrolling.times, passes / 2)) return false;
    rows.push_back(idle);
    rows.push_back(scrolling);
    return true;
}

const char* verdict(double share, double target) { return share < target ? "ok" : "over"; }

void print(const std::vector<Row>& rows) {
    for (const Row& r : rows) {
        const double median = r.times.median(), worst = r.times.worst();
        const double medianShare = median / kFrameBudgetMs, worstShare = worst / kFrameBudgetMs;
        std::printf("  %-28s %6zu %9.2f %9.2f %7.1f%% %7.1f%% %8.2f %9.2f %9llu   median %s, worst %s\n",
                    r.label.c_str(), r.times.ms.size(), median, worst, medianShare * 100, worstShare * 100, r.floorMs,
                    r.floorMs > 0 ? median / r.floorMs : 0, static_cast<unsigned long long>(r.times.medianVertices()),
                    verdict(medianShare, kMedianTarget), verdict(worstShare, kWorstTarget));
    }
    std::fflush(stdout);
}

// One scenario, in this process: prints its rows; 0 when it ran.
int runScenario(const std::string& name, const std::vector<std::string>& options) {
    std::vector<Row> rows;
    bool ran = false;
    if (name == "list") {
        ran = characterList(options, rows);
    } else if (name == "play") {
        ran = playScreen(options, rows);
    } else if (name == "library") {
        std::size_t thumbnails = 0;
        int passes = 0;
        ran = library(options, rows, thumbnails, passes);
        if (ran)
            std::printf("  (library \"All\" grid: %zu thumbnails, %d passes, %zu thumbnails scrolled by)\n", thumbnails,
                        passes, thumbnails * passes);
    } else {
        std::fprintf(stderr, "bench_app_frames: unknown scenario '%s' (list, play or library)\n", name.c_str());
        return 2;
    }
    print(rows);
    return ran ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string scenario;
    std::vector<std::string> extra;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a.rfind("--", 0) == 0) extra.push_back(a);
        else scenario = a;
    }
    if (!scenario.empty()) {
        std::vector<std::string> options = bench::kAppOptions;
        options.insert(options.end(), extra.begin(), extra.end());
        return runScenario(scenario, options);
    }
    std::string shown;
    for (const auto& e : extra) shown += " " + e;
    std::printf(
        "App frames, headless %d x %d, fixed step%s, frame budget %.0f ms; each screen in a process of its own\n",
        bench::AppInProcess::kWidth, bench::AppInProcess::kHeight, shown.c_str(), kFrameBudgetMs);
    std::printf("  %-28s %6s %9s %9s %8s %8s %8s %9s %9s\n", "scenario", "frames", "median ms", "worst ms", "med/50",
                "worst/50", "floor ms", "med/floor", "vertices");
    std::fflush(stdout);
    int failures = 0;
    for (const char* name : {"list", "play", "library"}) {
        std::vector<std::string> args = {name};
        args.insert(args.end(), extra.begin(), extra.end());
        if (bench::runSelfWith(args) != 0) {
            std::printf("  %s: could not run; see the errors above\n", name);
            ++failures;
        }
    }
    std::printf(
        "  floor: the same runtime's median frame of an empty scene at the same size, each clearing and "
        "presenting the whole screen\n");
    std::printf("  vertices: the median count the canvas sent to the renderer in a frame\n");
    std::printf("  targets: median < %.0f %% and worst < %.0f %% of the %.0f ms frame\n", kMedianTarget * 100,
                kWorstTarget * 100, kFrameBudgetMs);
    return failures ? 1 : 0;
}
