// Level file parse benchmark: a level file of about 50 MB (tens of thousands
// of triangulated regions) parsed into LevelFileData, against copying the same
// bytes into a new buffer, both measured in this run (absolute times drift on
// shared machines). The parse should stay within 4x the copy.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "coloring/level_format/level_file_reader.h"
#include "coloring/level_format/level_file_writer.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kTargetBytes = 50u * 1000 * 1000;
constexpr int kPointsPerRegion = 60;
constexpr double kTargetRatio = 4;

double secondsOf(const std::function<void()>& f) {
    const auto start = Clock::now();
    f();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Regions of kPointsPerRegion points on a circle, fanned into triangles,
// laid out on a grid over a 4096 x 4096 picture, until the file is big enough.
coloring::LevelFileData bigLevel() {
    coloring::LevelFileData d;
    d.imageWidth = d.imageHeight = 4096;
    for (int c = 0; c < 40; ++c) d.colors.push_back({c / 40.f, 1 - c / 40.f, 0.5f, 1});
    coloring::Region r;
    for (int i = 0; i < kPointsPerRegion; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kPointsPerRegion;
        r.points.push_back({8 + 7.5f * std::cos(a), 8 + 7.5f * std::sin(a)});
    }
    for (int i = 1; i + 1 < kPointsPerRegion; ++i) r.triangles.insert(r.triangles.end(), {0, i, i + 1});
    const std::size_t regionBytes = 40 + r.points.size() * 8 + r.triangles.size() * 4;
    const std::size_t count = kTargetBytes / regionBytes;
    d.regions.reserve(count);
    for (std::size_t k = 0; k < count; ++k) {
        r.id = static_cast<std::int32_t>(k);
        r.colorIndex = static_cast<std::int32_t>(k % d.colors.size());
        const auto x = static_cast<std::int32_t>(k % 256) * 16, y = static_cast<std::int32_t>(k / 256 % 256) * 16;
        r.bounds = {x, y, x + 15, y + 15};
        r.numberX = x + 8;
        r.numberY = y + 8;
        r.numberSize = 10 + static_cast<std::int32_t>(k % 7);
        d.regions.push_back(r);
    }
    return d;
}

}  // namespace

int main() {
    const std::vector<std::uint8_t> bytes = coloring::levelFileBytes(bigLevel());
    std::size_t sink = 0;
    std::string error;
    bool ok = true;
    std::size_t regions = 0;
    // Copy and parse alternate, and each parse is compared with the copy just
    // before it, so a machine that slows down for a while affects both alike.
    std::vector<double> copies, ratios;
    for (int run = 0; run < 9 && ok; ++run) {
        const double copy = secondsOf([&] {
            std::vector<std::uint8_t> copied(bytes.size());
            std::memcpy(copied.data(), bytes.data(), bytes.size());
            sink += copied[copied.size() / 2];
        });
        const double parse = secondsOf([&] {
            coloring::LevelFileData d;
            ok = coloring::parseLevelFile(bytes, d, error);
            regions = d.regions.size();
            sink += regions;
        });
        copies.push_back(copy);
        ratios.push_back(parse / copy);
    }
    if (!ok || sink == 0) {  // the results are used, so neither loop can be left out
        std::fprintf(stderr, "bench_level_parse: %s\n", ok ? "nothing parsed" : error.c_str());
        return 1;
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    std::printf("Level file parse, %.1f MB, %zu regions of %d points\n", bytes.size() / 1e6, regions, kPointsPerRegion);
    std::printf("  byte copy %.2f ms (for scale)\n", median(copies) * 1e3);
    std::printf("  parse / byte copy                        %8.2f   (target at most %.0f)\n", median(ratios),
                kTargetRatio);
    return 0;
}
