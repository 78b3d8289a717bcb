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
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/engine_modules.h"
#include "engine/log.h"
#include "engine/runtime.h"

namespace bench {

class BenchRuntime {
public:
    explicit BenchRuntime(const std::string& name, bool withDataDir = false) {
        engine::log::setConsoleEnabled(false);
        dir_ = std::filesystem::temp_directory_path() / ("sc_" + name + "_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_ / "scenes");
        std::ofstream(dir_ / "scenes/Empty.json") << R"({"objects": []})";
        std::string error;
        // Every frame drawn whole: these benchmarks measure what drawing costs,
        // which a screen that redraws only its changes would hide.
        platform::BackendOptions screen{1080, 1920, "bench"};
        screen.retainFrames = false;
        auto backend = platform::makeBackend("headless", screen, error);
        if (backend) {
            engine::RuntimeOptions options;
            options.resourceRoots = {dir_};
            options.fixedStep = true;
            if (withDataDir) {
                std::filesystem::create_directories(dir_ / "data");
                options.dataDir = dir_ / "data";
            }
            rt_ = std::make_unique<engine::Runtime>(std::move(backend), options);
            engine::installEngineModules(*rt_);
            if (!rt_->loadSceneNow("Empty", error)) rt_.reset();
        }
        if (!rt_) std::fprintf(stderr, "%s: %s\n", name.c_str(), error.c_str());
    }
    ~BenchRuntime() {
        rt_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    BenchRuntime(const BenchRuntime&) = delete;
    BenchRuntime& operator=(const BenchRuntime&) = delete;

    bool ok() const { return rt_ != nullptr; }
    engine::Runtime& runtime() { return *rt_; }
    std::filesystem::path dataDir() const { return dir_ / "data"; }

private:
    std::filesystem::path dir_;
    std::unique_ptr<engine::Runtime> rt_;
};

}  // namespace bench
