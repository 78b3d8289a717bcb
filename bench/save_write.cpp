// Save benchmark: writing the coloring book's save file when 500 levels have been
// played with 2,000 painted regions each (about 5 MB of progress), against writing
// the same bytes with the atomic writer alone. The save file is read back at start
// as the app reads it (unscrambled and parsed), then saved on pause. Prints the
// ratio and what the save costs beyond the write (building the sections, the JSON
// text and the scramble). Measured in the same run, since absolute times drift on
// shared machines.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "bench_runtime.h"
#include "coloring/game_manager.h"
#include "framework/save/save_manager.h"
#include "framework/utilities/utilities.h"
#include "platform/support/atomic_file.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLevels = 500;
constexpr int kRegionsPerLevel = 2000;
constexpr int kRuns = 9;

double medianSeconds(const std::function<void()>& f) {
    std::vector<double> t;
    for (int r = 0; r < kRuns; ++r) {
        const auto start = Clock::now();
        f();
        t.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

// The "game_manager" section of a player deep into the book: every level with its
// regions painted in a shuffled order, every other one finished.
std::string progressSave() {
    std::string json = R"({"game_manager":{"levels":[)";
    for (int l = 0; l < kLevels; ++l) {
        if (l) json += ',';
        json += R"({"key":"level_)" + std::to_string(l) + R"(","data":{"colored_regions":")";
        for (int r = 0; r < kRegionsPerLevel; ++r) {
            if (r) json += ';';
            json += std::to_string((r * 7919 + l) % kRegionsPerLevel);
        }
        json += R"(","is_completed":)" + std::string(l % 2 ? "true" : "false") + "}}";
    }
    json += R"(],"awarded":"","unlocked":""}})";
    return json;
}

std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

int main() {
    bench::BenchRuntime bench("bench_save", true);
    if (!bench.ok()) return 1;
    engine::Runtime& rt = bench.runtime();
    const auto saveFile = bench.dataDir() / "save.txt";
    std::string error;
    auto scrambled = Quillon::Utilities::EncryptDecrypt(progressSave(), Quillon::SaveManager::key);
    if (!scrambled || !platform::writeFileAtomically(saveFile, *scrambled, error)) {
        std::fprintf(stderr, "bench_save: cannot write the starting save file: %s\n", error.c_str());
        return 1;
    }

    auto* saves = rt.activeScene()->createObject("SaveManager").addComponent<Quillon::SaveManager>();
    auto* game = rt.activeScene()->createObject("GameManager").addComponent<coloring::GameManager>();
    rt.frame();
    if (game->PlayedLevelSaveDatas().size() != static_cast<size_t>(kLevels)) {
        std::fprintf(stderr, "bench_save: the save file gave %zu played levels, not %d\n",
                     game->PlayedLevelSaveDatas().size(), kLevels);
        return 1;
    }

    const double save = medianSeconds([&] { saves->onApplicationPause(true); });
    const std::string bytes = readAll(saveFile);
    const double write = medianSeconds([&] { platform::writeFileAtomically(saveFile, bytes, error); });

    std::printf("Save file, %d played levels of %d painted regions (%.1f MB written)\n", kLevels, kRegionsPerLevel,
                static_cast<double>(bytes.size()) / 1e6);
    std::printf("  save on pause / atomic write of the same bytes  %8.2f\n", save / write);
    std::printf("  save on pause %.1f ms, of which beyond the write %.1f ms\n", save * 1000, (save - write) * 1000);
    return 0;
}
