// Level import benchmark: 1024 x 1024 and 4096 x 4096 photo-like pictures
// (the importer tests' scene: gradients, shaded shapes, grain) imported at
// their own size with 24 colours on 2 threads. Every time is a ratio to
// decoding the same PNG in the same run, since absolute times drift on shared
// machines; the absolute times are printed beside them. Memory is the peak
// resident size the import adds to the decoded picture, per picture pixel and
// as a ratio to the picture's own 4 bytes a pixel. Run it pinned to two cores:
// taskset -c 0,1 bin/bench_level_import [SIZE [THREADS]]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "coloring/level_format/level_file_output.h"
#include "coloring/level_import/image_input.h"
#include "coloring/level_import/level_importer.h"
#include "coloring/level_import/test_pictures.h"
#include "platform/devices/image_codec.h"
#include "platform/support/atomic_file.h"
#include "platform/support/process_stats.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

int benchSize(int size, int threads) {
    auto codec = platform::makeSdlImageCodec();
    std::vector<std::uint8_t> png;
    std::string error;
    if (!codec->encodePng(level_import_test::photoLike(size, size, 11), png, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("bench_level_import_" + std::to_string(::getpid()));
    std::filesystem::path pngPath = dir / "photo.png";
    if (!platform::writeFileAtomically(pngPath, png, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    png = {};

    // Baseline: decoding the PNG, the best of three.
    double decode = 1e9;
    platform::Image picture;
    for (int i = 0; i < 3; ++i) {
        auto t = Clock::now();
        if (!level_import::loadImageFile(pngPath, picture, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        decode = std::min(decode, seconds(t));
    }

    level_import::ImportSettings settings;
    settings.threads = threads;
    settings.maxSize = size;  // the level at the picture's own size: every step sees every pixel
    coloring::LevelFileData level;
    level_import::ImportReport report;
    const bool peakKnown = platform::resetPeakResident();
    const std::int64_t before = platform::processStats().residentBytes;
    auto start = Clock::now();
    if (!level_import::importPicture(picture, settings, level, report, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    double import = seconds(start);
    const std::int64_t peak = platform::peakResidentBytes();
    auto t = Clock::now();
    coloring::writeLevelFile(dir / "photo_bytes", level, error);
    double write = seconds(t);
    auto fileBytes = std::filesystem::file_size(dir / "photo_bytes");
    std::filesystem::remove_all(dir);

    const double whole = decode + import + write;
    const double pixels = static_cast<double>(size) * size;
    std::printf("level import of a %dx%d photo-like PNG, %d colours, %d threads\n", size, size, settings.colors,
                threads);
    std::printf("  %-10s %8.4f s  (baseline)\n", "decode", decode);
    for (const auto& s : report.stages)
        std::printf("  %-10s %8.4f s  %7.2f x decode\n", s.name.c_str(), s.seconds, s.seconds / decode);
    std::printf("  %-10s %8.4f s  %7.2f x decode\n", "write", write, write / decode);
    std::printf("  %-10s %8.4f s  %7.2f x decode\n", "import", import, import / decode);
    std::printf("  %-10s %8.4f s  %7.2f x decode\n", "whole", whole, whole / decode);
    if (peakKnown && peak >= 0 && before >= 0) {
        const double added = static_cast<double>(std::max<std::int64_t>(0, peak - before));
        std::printf("  peak memory %.0f MB over the decoded picture: %.1f bytes/pixel, %.2f x the picture\n",
                    added / (1 << 20), added / pixels, added / (pixels * 4));
    } else {
        std::printf("  peak memory: not known on this system\n");
    }
    std::printf("  %d regions, %d colours, %zu vertices, %zu triangles, %ju bytes (%d merged, %d dropped)\n",
                report.regions, report.colors, report.vertices, report.triangles,
                static_cast<std::uintmax_t>(fileBytes), report.mergedRegions, report.droppedRegions);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const int threads = argc > 2 ? std::atoi(argv[2]) : 2;
    std::vector<int> sizes = {1024, 4096};
    if (argc > 1) sizes = {std::atoi(argv[1])};
    for (int size : sizes)
        if (int rc = benchSize(size, threads)) return rc;
    return 0;
}
