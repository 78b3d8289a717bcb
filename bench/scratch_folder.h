// A folder of a benchmark's own under the temp directory, holding one empty
// scene (scenes/<scene>.json) and a data folder, removed with everything in
// it when it goes. Declare it before the runtime that uses it, so that the
// runtime goes first.
//
//   bench::ScratchFolder folder("bench_ui", "Empty");
//   options.resourceRoots = {folder.path()};
#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace bench {

class ScratchFolder {
public:
    ScratchFolder(const std::string& name, const std::string& emptyScene)
        : path_(std::filesystem::temp_directory_path() / ("sc_" + name + "_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_ / "scenes");
        std::filesystem::create_directories(path_ / "data");
        std::ofstream(path_ / "scenes" / (emptyScene + ".json")) << R"({"objects": []})";
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path dataDir() const { return path_ / "data"; }

private:
    std::filesystem::path path_;
};

}  // namespace bench
