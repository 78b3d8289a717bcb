// Level import benchmark: a 1024 x 1024 photo-like picture (the importer
// tests' scene: gradients, shaded shapes, grain) imported with 24 colours on 2 threads. Every figure is a
// ratio to decoding the same PNG in the same run, since absolute times drift
// on shared machines; the absolute times are printed beside them. Run it
// pinned to two cores: taskset -c 0,1 bin/bench_level_import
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

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

}  // namespace

int main(int argc, char** argv) {
    const int size = argc > 1 ? std::atoi(argv[1]) : 1024;
    const int threads = argc > 2 ? std::atoi(argv[2]) : 2;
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
    coloring::LevelFileData level;
    level_import::ImportReport report;
    auto start = Clock::now();
    if (!level_import::importPicture(picture, settings, level, report, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    double import = seconds(start);
    auto t = Clock::now();
    coloring::writeLevelFile(dir / "photo_bytes", level, error);
    double write = seconds(t);
    auto fileBytes = std::filesystem::file_size(dir / "photo_bytes");
    std::filesystem::remove_all(dir);

    const double whole = decode + import + write;
    std::printf("level import of a %dx%d photo-like PNG, %d colours, %d threads\n", size, size, settings.colors,
                threads);
    std::printf("  %-10s %8.4f s  (baseline)\n", "decode", decode);
    for (const auto& s : report.stages)
        std::printf("  %-10s %8.4f s  %7.2f x decode\n", s.name.c_str(), s.seconds, s.seconds / decode);
    std::printf("  %-10s %8.4f s  %7.2f x decode\n", "write", write, write / decode);
    std::printf("  %-10s %8.4f s  %7.2f x decode\n", "whole", whole, whole / decode);
    std::printf("  %d regions, %d colours, %zu vertices, %zu triangles, %ju bytes (%d merged, %d dropped)\n",
                report.regions, report.colors, report.vertices, report.triangles,
                static_cast<std::uintmax_t>(fileBytes), report.mergedRegions, report.droppedRegions);
    return 0;
}
