// The real app in this process: the runtime built as the app binary builds it
// (every module, the build's content and resources, a scratch data folder),
// headless at 1080 x 1920 with a fixed step, driven by automation script text
// and by injected pointer events, with every frame timed.
//
//   bench::AppInProcess app("bench_app_frames", {"--network", "on", "--ads", "nofill"});
//   if (!app.ok()) return 1;                          // the error is printed
//   double floor = app.emptySceneFrames(30).median(); // before any app scene
//   app.start("YeniAcilisEkran");
//   app.run("seconds 5.3\nclick SesTestiButon\nframes 3\n");
//   bench::FrameTimes t;
//   app.drag(t, {540, 1500}, {540, 600}, 15);
//
// The scratch folder (data, and an empty scene for the clear + present floor)
// is removed when the object goes.
#pragma once
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/app_modules.h"
#include "engine/automation/app_options.h"
#include "engine/automation/script.h"
#include "engine/engine_modules.h"
#include "engine/log.h"
#include "engine/math.h"
#include "engine/runtime.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/scroll/scroll_rect.h"
#include "scratch_folder.h"

extern char** environ;

namespace bench {

// Frame times of one scenario, in milliseconds, and the vertices the canvas
// sent to the renderer in each frame.
struct FrameTimes {
    std::vector<double> ms;
    std::vector<std::uint64_t> vertices;

    void add(double v) { ms.push_back(v); }
    bool empty() const { return ms.empty(); }
    double median() const {
        if (ms.empty()) return 0;
        std::vector<double> s = ms;
        std::sort(s.begin(), s.end());
        return s[s.size() / 2];
    }
    double worst() const { return ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
    std::uint64_t medianVertices() const {
        if (vertices.empty()) return 0;
        std::vector<std::uint64_t> s = vertices;
        std::sort(s.begin(), s.end());
        return s[s.size() / 2];
    }
};

// Runs this program again with `arguments` and waits for it; its exit
// status (1 when it could not run or was killed). The app keeps state in
// process-wide singletons, so each scenario runs in a process of its own; that
// also keeps each one's peak memory apart.
inline int runSelfWith(std::vector<std::string> arguments) {
    std::string self = "/proc/self/exe";
    std::vector<char*> args = {self.data()};
    for (auto& a : arguments) args.push_back(a.data());
    args.push_back(nullptr);
    std::fflush(stdout);
    std::fflush(stderr);
    pid_t pid = 0;
    if (int e = posix_spawn(&pid, self.c_str(), nullptr, nullptr, args.data(), environ); e != 0) {
        std::fprintf(stderr, "cannot run %s: %s\n", self.c_str(), std::strerror(e));
        return 1;
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return 1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

class AppInProcess {
public:
    static constexpr int kWidth = 1080, kHeight = 1920;
    static constexpr const char* kEmptyScene = "BenchEmptyScene";

    // `args` are app options as on the command line (--now, --network, --ads, ...);
    // the backend, size, fixed step and data folder are set here.
    AppInProcess(const std::string& name, std::vector<std::string> args) : name_(name), folder_(name, kEmptyScene) {
        engine::log::setConsoleEnabled(false);

        std::vector<std::string> argv = {name,
                                         "--headless",
                                         "--size",
                                         std::to_string(kWidth) + "x" + std::to_string(kHeight),
                                         "--fixed-step",
                                         "--data-dir",
                                         folder_.dataDir().string()};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<const char*> raw;
        for (const auto& a : argv) raw.push_back(a.c_str());
        std::string error;
        if (!engine::AppOptions::parse(static_cast<int>(raw.size()), raw.data(), options_, error)) {
            fail(error);
            return;
        }
        entry_ = platform::findBackend(options_.backend);
        if (!entry_) {
            fail("no backend '" + options_.backend + "'");
            return;
        }
        auto backend = entry_->make(options_.backendOptions(*entry_), error);
        if (!backend) {
            fail(error);
            return;
        }
        engine::RuntimeOptions ro;
        // The scratch folder holds only the empty scene, so it shadows nothing.
        ro.resourceRoots = {SC_CONTENT_DIR, SC_RESOURCES_DIR, folder_.path()};
        ro.dataDir = folder_.dataDir();
        ro.fixedStep = true;
        ro.now = options_.now;
        ro.seed = options_.seed;
        ro.platformName = options_.platform;
        rt_ = std::make_unique<engine::Runtime>(std::move(backend), platform::makeStandInDeviceServices(), ro);
        try {
            engine::installEngineModules(*rt_);
            app::installAppModules(*rt_, *entry_, options_);
        } catch (const std::logic_error& e) {
            rt_.reset();
            fail(e.what());
        }
    }
    AppInProcess(const AppInProcess&) = delete;
    AppInProcess& operator=(const AppInProcess&) = delete;

    bool ok() const { return rt_ != nullptr; }
    engine::Runtime& runtime() { return *rt_; }

    // Frames of an empty scene at the same size, each clearing and presenting
    // the whole screen: the runtime's floor. Call it before the app's first
    // scene (it replaces the scene).
    FrameTimes emptySceneFrames(int frames) {
        FrameTimes t;
        if (!load(kEmptyScene)) return t;
        for (int i = 0; i < 5; ++i) rt_->frame();
        // A clear colour that changes every frame (by one step, unseen) makes
        // each frame clear and present the whole screen, even on a device that
        // redraws only what changed.
        const engine::Color clear = rt_->clearColor;
        for (int i = 0; i < frames; ++i) {
            rt_->clearColor.b = clear.b + (i % 2 ? 0.f : (clear.b < 0.5f ? 1.f : -1.f) / 255.f);
            frame(t);
        }
        rt_->clearColor = clear;
        return t;
    }

    bool load(const std::string& scene) {
        std::string error;
        if (rt_->loadSceneNow(scene, error)) return true;
        return fail(error);
    }
    bool start(const std::string& scene = "YeniAcilisEkran") { return load(scene); }

    // Runs automation script text (frames, clicks, taps, ...) untimed.
    bool run(const std::string& text) {
        engine::Script script;
        std::string error;
        if (!engine::Script::parse(text, name_ + " script", script, error)) return fail(error);
        engine::ScriptRunner runner(
            *rt_, std::move(script), [this](bool on) { app::setNetworkOverride(*rt_, on); },
            [this](bool fill) { app::setAdFill(*rt_, fill); });
        if (runner.run() != 0) return fail(runner.error());
        return true;
    }

    // Called after every timed frame (outside its time), e.g. to sample state.
    std::function<void()> afterFrame;

    // One frame, its time in milliseconds added to `t`.
    void frame(FrameTimes& t) {
        auto began = std::chrono::steady_clock::now();
        rt_->frame();
        t.add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
        if (auto* canvas = rt_->system<engine::CanvasSystem>()) t.vertices.push_back(canvas->lastFrame().vertices);
        if (afterFrame) afterFrame();
    }
    void idle(FrameTimes& t, int frames) {
        for (int i = 0; i < frames; ++i) frame(t);
    }

    // A one-finger drag from `from` to `to` in `steps` moves, one frame each,
    // then the release; every frame of it timed.
    void drag(FrameTimes& t, engine::Vec2 from, engine::Vec2 to, int steps) {
        using T = platform::WindowEvent::Type;
        rt_->injectEvent({T::PointerDown, 0, from.x, from.y});
        frame(t);
        for (int i = 1; i <= steps; ++i) {
            float f = static_cast<float>(i) / static_cast<float>(steps);
            rt_->injectEvent({T::PointerMove, 0, from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
            frame(t);
        }
        rt_->injectEvent({T::PointerUp, 0, to.x, to.y});
        frame(t);
    }

    // Scrolls a vertical scroll view to one end (towardsEnd: the bottom) by
    // drags of `distance` pixels in `steps` frames across its middle, then lets
    // it come to rest; every frame timed. False when the end is not reached in
    // `maxFrames` (the view did not move as a user would see it move).
    bool scrollToEnd(FrameTimes& t, engine::ScrollRect& view, bool towardsEnd, float distance, int steps,
                     int maxFrames) {
        engine::Object* area = view.viewRect();
        if (!area) return false;
        engine::Rect r = area->localRect();
        engine::Vec2 c = area->localToScreen().apply(r.center());
        // Content that moves up shows what lies below: drag upwards to go to the end.
        const float dy = (towardsEnd ? -distance : distance) / 2;
        const std::size_t first = t.ms.size();
        auto atEnd = [&] {
            float y = view.verticalNormalizedPosition();
            return towardsEnd ? y <= 0.001f : y >= 0.999f;
        };
        while (!atEnd()) {
            if (static_cast<int>(t.ms.size() - first) > maxFrames) return false;
            drag(t, {c.x, c.y - dy}, {c.x, c.y + dy}, steps);
        }
        // The glide and the spring back at the end are part of scrolling.
        for (int i = 0; i < 100 && (view.dragging() || view.velocity.length() > 1.f); ++i) frame(t);
        return true;
    }

private:
    bool fail(const std::string& error) {
        std::fprintf(stderr, "%s: %s\n", name_.c_str(), error.c_str());
        failed_ = true;
        return false;
    }

    std::string name_;
    ScratchFolder folder_;
    engine::AppOptions options_;
    const platform::BackendEntry* entry_ = nullptr;
    std::unique_ptr<engine::Runtime> rt_;
    bool failed_ = false;
};

}  // namespace bench
