// A headless runtime on an empty scene in a scratch folder, for benchmarks
// that build objects and UI. The folder is removed when it goes.
//
//   bench::BenchRuntime bench("bench_ui");
//   if (!bench.ok()) return 1;            // the error is printed
//   engine::Runtime& rt = bench.runtime();
//
// With a data directory (bench.dataDir(), inside the scratch folder) the runtime
// keeps files as the app does.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/engine_modules.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "scratch_folder.h"

namespace bench {

class BenchRuntime {
public:
    explicit BenchRuntime(const std::string& name, bool withDataDir = false) : folder_(name, "Empty") {
        engine::log::setConsoleEnabled(false);
        std::string error;
        // Every frame drawn whole: these benchmarks measure what drawing costs,
        // which a screen that redraws only its changes would hide.
        platform::BackendOptions screen{1080, 1920, "bench"};
        screen.retainFrames = false;
        auto backend = platform::makeBackend("headless", screen, error);
        if (backend) {
            engine::RuntimeOptions options;
            options.resourceRoots = {folder_.path()};
            options.fixedStep = true;
            if (withDataDir) options.dataDir = folder_.dataDir();
            rt_ = std::make_unique<engine::Runtime>(std::move(backend), platform::makeStandInDeviceServices(), options);
            engine::installEngineModules(*rt_);
            if (!rt_->loadSceneNow("Empty", error)) rt_.reset();
        }
        if (!rt_) std::fprintf(stderr, "%s: %s\n", name.c_str(), error.c_str());
    }
    BenchRuntime(const BenchRuntime&) = delete;
    BenchRuntime& operator=(const BenchRuntime&) = delete;

    bool ok() const { return rt_ != nullptr; }
    engine::Runtime& runtime() { return *rt_; }
    std::filesystem::path dataDir() const { return folder_.dataDir(); }

private:
    ScratchFolder folder_;
    std::unique_ptr<engine::Runtime> rt_;
};

}  // namespace bench
