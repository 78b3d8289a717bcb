// Save load benchmark: the coloring book's progress section read back at start
// with many played levels (12,500 to 100,000 entries of one painted region
// each), against parsing the same JSON text alone. The ratio stays flat as the
// entries grow when the load is linear in them; a load that compares each entry
// with every earlier one makes it grow with the count. Measured in the same
// run, since absolute times drift on shared machines.
#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "bench_runtime.h"
#include "coloring/game_manager.h"
#include "framework/save/save_manager.h"
#include "framework/utilities/utilities.h"
#include "platform/support/atomic_file.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

std::string progressSave(int levels) {
    std::string json = R"({"game_manager":{"levels":[)";
    for (int l = 0; l < levels; ++l) {
        if (l) json += ',';
        json += R"({"key":"level_)" + std::to_string(l) + R"(","data":{"colored_regions":")" + std::to_string(l % 97) +
                R"(","is_completed":false}})";
    }
    json += R"(],"awarded":"","unlocked":""}})";
    return json;
}

// Seconds from creating the game manager (which reads the save file and loads
// its section) to its progress being there; negative on failure.
double loadSeconds(int levels, const std::string& plain) {
    bench::BenchRuntime bench("bench_save_load", true);
    if (!bench.ok()) return -1;
    engine::Runtime& rt = bench.runtime();
    std::string error;
    auto scrambled = Quillon::Utilities::EncryptDecrypt(plain, Quillon::SaveManager::key);
    if (!scrambled || !platform::writeFileAtomically(bench.dataDir() / "save.txt", *scrambled, error)) {
        std::fprintf(stderr, "bench_save_load: cannot write the save file: %s\n", error.c_str());
        return -1;
    }
    rt.activeScene()->createObject("SaveManager").addComponent<Quillon::SaveManager>();
    rt.frame();
    const auto start = Clock::now();
    auto* game = rt.activeScene()->createObject("GameManager").addComponent<coloring::GameManager>();
    rt.frame();
    const double seconds = secondsSince(start);
    if (game->PlayedLevelSaveDatas().size() != static_cast<std::size_t>(levels)) {
        std::fprintf(stderr, "bench_save_load: the save gave %zu played levels, not %d\n",
                     game->PlayedLevelSaveDatas().size(), levels);
        return -1;
    }
    return seconds;
}

}  // namespace

int main() {
    if (loadSeconds(12500, progressSave(12500)) < 0) return 1;  // warms the allocator and the caches up
    std::printf("Save load, played levels of one painted region each\n");
    std::printf("  %8s  %22s  %14s\n", "levels", "load / parse of its text", "per level, us");
    for (int levels : {12500, 25000, 50000, 100000}) {
        const std::string plain = progressSave(levels);
        const auto parseStart = Clock::now();
        const auto parsed = nlohmann::json::parse(plain);
        const double parse = secondsSince(parseStart);
        const double load = loadSeconds(levels, plain);
        if (load < 0 || parsed.empty()) return 1;
        std::printf("  %8d  %22.2f  %14.2f\n", levels, load / parse, load / levels * 1e6);
    }
    return 0;
}
