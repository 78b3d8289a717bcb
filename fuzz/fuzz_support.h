// Shared pieces of the fuzz targets: a scratch folder per fuzzing process,
// a quiet logger, and a runtime on the test backend over that folder.
//
//   static fuzz::Scratch scratch("scene");         // /tmp/sc_fuzz_scene_<pid>, removed at exit
//   fuzz::writeFile(scratch.res() / "a.json", data, size);
//   auto rt = fuzz::makeRuntime(scratch);          // resources in res/, data in data/
//   auto drawn = fuzz::makeRuntime(scratch, "headless");   // draws with the software renderer
#pragma once
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/log.h"
#include "engine/runtime.h"
#include "platform/devices/backend.h"

namespace fuzz {

class Scratch {
public:
    explicit Scratch(const std::string& name)
        : dir_(std::filesystem::temp_directory_path() / ("sc_fuzz_" + name + "_" + std::to_string(::getpid()))) {
        engine::log::setConsoleEnabled(false);
        std::filesystem::remove_all(dir_);
        reset();
    }
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // Empties res/ and data/ so no input sees what an earlier one left.
    void reset() {
        std::error_code ec;
        std::filesystem::remove_all(dir_ / "res", ec);
        std::filesystem::remove_all(dir_ / "data", ec);
        std::filesystem::create_directories(dir_ / "res");
        std::filesystem::create_directories(dir_ / "data");
    }
    const std::filesystem::path& dir() const { return dir_; }
    std::filesystem::path res() const { return dir_ / "res"; }
    std::filesystem::path data() const { return dir_ / "data"; }

private:
    std::filesystem::path dir_;
};

inline void writeFile(const std::filesystem::path& path, const void* data, std::size_t size) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

inline std::unique_ptr<engine::Runtime> makeRuntime(const Scratch& scratch, const char* backendName = "test") {
    std::string error;
    auto backend = platform::makeBackend(backendName, {1080, 1920, "fuzz"}, error);
    if (!backend) std::abort();  // the test and headless backends need no device
    engine::RuntimeOptions o;
    o.resourceRoots = {scratch.res()};
    o.dataDir = scratch.data();
    o.fixedStep = true;
    o.seed = 7;
    return std::make_unique<engine::Runtime>(std::move(backend), platform::makeStandInDeviceServices(), o);
}

// A fault the fuzzer should report: a broken invariant, not a sanitizer find.
[[noreturn]] inline void fail(const char* what) {
    std::fprintf(stderr, "fuzz invariant broken: %s\n", what);
    std::abort();
}

}  // namespace fuzz
