/*
 * Runs the import as a chain of timed, cancellable steps that end in a finished level. Photos are
 * scaled, smoothed, reduced to a palette, split into connected regions and merged; line art gets
 * its regions from the drawing and their colours from a vote in the reference. Both paths then
 * meet in finishLevel, which traces the borders, builds the region shapes on several threads and
 * numbers the result. Region labels and palette indices tie the steps together, so the label map,
 * index map and source picture must match pixel for pixel. Cancelling travels as an exception up
 * to the entry points.
 */
#include "coloring/level_import/level_importer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>
#include <mutex>
#include <tuple>

#include "coloring/level_import/boundary_network.h"
#include "coloring/level_import/color_quantizer.h"
#include "coloring/level_import/image_filters.h"
#include "coloring/level_import/image_input.h"
#include "coloring/level_import/palette_order.h"
#include "coloring/level_import/parallel_for.h"
#include "coloring/level_import/region_geometry.h"
#include "coloring/level_import/region_map.h"

namespace level_import {
namespace {

using Palette = std::vector<std::array<std::uint8_t, 3>>;

// Smoothing before colour reduction: window radius in pixels, and the
// variance (in 8-bit levels squared) below which detail counts as grain.
constexpr int kSmoothRadius = 5;
// Equals a standard deviation of 15 levels.
constexpr double kSmoothEpsilon = 225;
// Line art: pixels darker than this are lines.
constexpr int kLineLuminance = 128;

// Thrown inside the import when its settings' cancel check says so; the
// entry points turn it into kCancelledError.
struct Cancelled {};

// An empty cancelled function means the import cannot be cancelled; calling it unchecked would
// throw std::bad_function_call.
void throwIfCancelled(const ImportSettings& s) {
    if (s.cancelled && s.cancelled()) throw Cancelled{};
}

// Wraps each step with a cancel check, a progress line and a timing entry. It keeps references, so
// the settings and the report must outlive it.
class Stages {
public:
    Stages(const ImportSettings& s, ImportReport& r) : settings_(s), report_(r) {}

    template <class F>
    auto run(const char* name, const std::string& message, F&& f) {
        throwIfCancelled(settings_);
        if (settings_.progress) settings_.progress(message);
        auto start = std::chrono::steady_clock::now();
        // The time is stored by a destructor, so one code path serves steps that return a value,
        // steps that return nothing and steps that throw. A step cancelled halfway therefore still
        // appears in the report. The clock starts after the progress callback, whose own time is
        // not counted.
        struct Record {
            ImportReport& report;
            const char* name;
            std::chrono::steady_clock::time_point start;
            ~Record() {
                report.stages.push_back(
                    {name, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()});
            }
        } record{report_, name, start};
        return f();
    }

private:
    const ImportSettings& settings_;
    ImportReport& report_;
};

std::vector<Lab> toLab(const Palette& palette) {
    std::vector<Lab> out;
    for (const auto& c : palette) out.push_back(srgbToLab(c[0], c[1], c[2]));
    return out;
}

// Each palette colour becomes the mean of the source pixels painted with it,
// the closest single colour to what those regions showed.
void refinePalette(const RegionMap& map, const platform::Image& source, Palette& palette) {
    // Slots 0 to 2 add up the channels, slot 3 counts pixels. 64 bits are needed: 10 million white
    // pixels already sum to 2.55 billion, past a signed 32-bit value.
    std::vector<std::array<std::int64_t, 4>> sum(palette.size(), {0, 0, 0, 0});
    for (std::size_t i = 0; i < map.labels.size(); ++i) {
        std::int32_t l = map.labels[i];
        if (l < 0) continue;
        auto& s = sum[map.colorOf[l]];
        for (int c = 0; c < 3; ++c) s[c] += source.rgba[i * 4 + c];
        ++s[3];
    }
    // Adding half the count rounds to nearest: a sum of 10 over 4 pixels gives (10 + 2) / 4 = 3. A
    // colour that no region uses keeps its old value, which also avoids dividing by zero.
    for (std::size_t k = 0; k < palette.size(); ++k)
        if (sum[k][3] > 0)
            for (int c = 0; c < 3; ++c)
                palette[k][c] = static_cast<std::uint8_t>((sum[k][c] + sum[k][3] / 2) / sum[k][3]);
}

// How deep inside its traced border a region must reach: half the outline,
// plus half the width a finger needs of what the outline leaves.
double minThickness(const ImportSettings& s) { return s.lineWidth / 2 + s.tapWidth / 2; }

// Small areas that stand out from all around them (eyes, a mouth, a bright
// iris) are kept down to this size, in pixels; they still have to be thick
// enough to keep a fill after the outline.
int detailArea(const ImportSettings& s) { return std::max(1, s.minRegion / 4); }

// Merges with a growing smallest size until at most settings.maxRegions are
// left, so the smallest regions go first.
int mergeToRegionTarget(RegionMap& map, const ImportSettings& s, const std::vector<Lab>& paletteLab) {
    int merged = 0;
    double area = s.minRegion;
    // The size limit grows by half each round, 40 to 60 to 90 to 135, and reaches about 130 times
    // its start after 12 rounds. The cap on rounds means the result can still hold more than
    // maxRegions. A maxRegions of 0 skips the loop.
    for (int round = 0; round < 12 && s.maxRegions > 0 && map.regionCount() > s.maxRegions; ++round) {
        area *= 1.5;
        merged += mergeSmallRegions(map, static_cast<int>(area), minThickness(s), paletteLab, detailArea(s));
    }
    return merged;
}

// The borders are simplified and rounded in the shared network before any region is built, so
// neighbours are cut from the same lines. Cancelling leaves this function as an exception, not as
// a false result.
bool finishLevel(const RegionMap& map, const Palette& palette, const ImportSettings& settings, Stages& stages,
                 coloring::LevelFileData& out, ImportReport& report) {
    BoundaryNetwork net = stages.run("trace", "tracing region borders", [&] { return BoundaryNetwork::trace(map); });
    stages.run("simplify", "simplifying " + std::to_string(net.pointCount()) + " border points",
               [&] { net.simplify(settings.tolerance); });
    stages.run("smooth outlines", "rounding the borders", [&] { net.smooth(settings.smoothing); });

    const int threads = resolveThreadCount(settings.threads);
    std::vector<coloring::Region> regions(static_cast<std::size_t>(map.regionCount()));
    // char rather than bool, because worker threads write neighbouring entries at the same time
    // and std::vector<bool> packs several into one byte.
    std::vector<char> built(regions.size(), 0);
    stages.run("geometry",
               "shrinking, triangulating and labelling " + std::to_string(regions.size()) + " regions on " +
                   std::to_string(threads) + " threads",
               [&] {
                   // Each worker index has its own GEOS context, since one context must not be
                   // used by two threads at once.
                   std::vector<std::unique_ptr<GeosContext>> contexts(static_cast<std::size_t>(threads));
                   for (auto& c : contexts) c = std::make_unique<GeosContext>();
                   const GeometrySettings gs{map.width, map.height, settings.lineWidth / 2};
                   std::atomic<std::size_t> done{0};
                   std::mutex progressLock;
                   parallelFor(regions.size(), threads, [&](int worker, std::size_t i) {
                       throwIfCancelled(settings);
                       built[i] = buildRegionGeometry(*contexts[worker], net.outline(static_cast<std::int32_t>(i)), gs,
                                                      regions[i]);
                       std::size_t n = ++done;
                       // The 400 minimum keeps small imports quiet and the divisor above zero.
                       // With 1000 regions, lines appear at 25, 50, 75 and 100 %. Each thread gets
                       // its own n from the atomic counter, so no mark is reported twice, though
                       // two marks may arrive out of order.
                       if (settings.progress && regions.size() >= 400 && n % (regions.size() / 4) == 0) {
                           std::lock_guard lock(progressLock);
                           settings.progress("  " + std::to_string(n * 100 / regions.size()) + " % of regions");
                       }
                   });
               });

    stages.run("assemble", "numbering colours and ordering regions", [&] {
        std::vector<std::int64_t> area(palette.size(), 0);
        std::vector<std::int64_t> regionArea(regions.size(), 0);
        for (std::int32_t l : map.labels)
            if (l >= 0) ++regionArea[l];
        // Regions that could not be built do not count towards their colour's area, so the colour
        // order rests on what the level will show.
        for (std::size_t r = 0; r < regions.size(); ++r)
            if (built[r]) area[map.colorOf[r]] += regionArea[r];
        std::vector<int> order = paletteOrder(toLab(palette), area);
        std::vector<std::int32_t> newIndex(palette.size(), -1);
        // The caller's level is first touched here, after the last cancel check, so a failed or
        // cancelled import leaves it as it was.
        out = coloring::LevelFileData{};
        out.imageWidth = map.width;
        out.imageHeight = map.height;
        for (std::size_t k = 0; k < order.size(); ++k) {
            // Inverts the order: if order starts with 2, 0, palette entry 2 becomes colour 0 and
            // entry 0 becomes colour 1.
            newIndex[order[k]] = static_cast<std::int32_t>(k);
            const auto& c = palette[order[k]];
            out.colors.push_back({c[0] / 255.f, c[1] / 255.f, c[2] / 255.f, 1.f});
        }
        // Adds to the specks line art has already counted. This and the vertex and triangle totals
        // accumulate, so callers should pass a fresh report.
        report.droppedRegions += static_cast<int>(std::count(built.begin(), built.end(), 0));
        for (std::size_t r = 0; r < regions.size(); ++r) {
            if (!built[r]) continue;
            regions[r].colorIndex = newIndex[map.colorOf[r]];
            out.regions.push_back(std::move(regions[r]));
        }
        // By colour, then top to bottom and left to right: the order a player reads the picture in.
        std::stable_sort(out.regions.begin(), out.regions.end(),
                         [](const coloring::Region& a, const coloring::Region& b) {
                             // maxY is negated so that the region reaching the largest y comes
                             // first within its colour.
                             return std::tuple(a.colorIndex, -a.bounds.maxY, a.bounds.minX) <
                                    std::tuple(b.colorIndex, -b.bounds.maxY, b.bounds.minX);
                         });
        // Ids are given after sorting, so an id equals the region's position in the list.
        for (std::size_t i = 0; i < out.regions.size(); ++i) {
            out.regions[i].id = static_cast<std::int32_t>(i);
            report.vertices += out.regions[i].points.size();
            report.triangles += out.regions[i].triangles.size() / 3;
        }
        report.regions = static_cast<int>(out.regions.size());
        report.colors = static_cast<int>(out.colors.size());
    });
    return true;
}

}  // namespace

bool checkSettings(const ImportSettings& s, std::string& error) {
    struct Range {
        const char* name;
        double value, lo, hi;
    };
    const Range ranges[] = {
        {"--colors", static_cast<double>(s.colors), kMinColors, kMaxColors},
        {"--min-region", static_cast<double>(s.minRegion), 1, 1'000'000},
        {"--max-size", static_cast<double>(s.maxSize), 16, 8192},
        {"--line-width", s.lineWidth, 0, 32},
        {"--tolerance", s.tolerance, 0, 16},
        {"--threads", static_cast<double>(s.threads), 0, 256},
        {"smoothing", static_cast<double>(s.smoothing), 0, 8},
        {"tap width", s.tapWidth, 0, 256},
    };
    // The test is written as "not inside" so that a NaN, which fails both comparisons, is refused
    // too. The first setting out of range supplies the message.
    for (const Range& r : ranges)
        if (!(r.value >= r.lo && r.value <= r.hi)) {
            error = std::string(r.name) + " must be between " + std::to_string(static_cast<long>(r.lo)) + " and " +
                    std::to_string(static_cast<long>(r.hi));
            return false;
        }
    return true;
}

namespace {

// Catches only Cancelled; other exceptions pass through to the caller.
template <class F>
bool unlessCancelled(std::string& error, F&& importing) {
    try {
        return importing();
    } catch (const Cancelled&) {
        error = kCancelledError;
        return false;
    }
}

bool importPictureSteps(const platform::Image& picture, const ImportSettings& settings, coloring::LevelFileData& out,
                        ImportReport& report, std::string& error) {
    if (picture.empty()) {
        error = "the picture has no pixels";
        return false;
    }
    Stages stages(settings, report);
    // A picture already small enough is used as it is, not copied.
    platform::Image scaledCopy = stages.run("scale", "scaling to at most " + std::to_string(settings.maxSize) + " px",
                                            [&] {
                                                int w = 0, h = 0;
                                                fittedSize(picture.width, picture.height, settings.maxSize, w, h);
                                                // An empty picture stands for "no scaling needed"
                                                // and makes scaled refer to the caller's picture
                                                // below.
                                                if (w == picture.width && h == picture.height) return platform::Image{};
                                                return downscaleToFit(picture, settings.maxSize);
                                            });
    const platform::Image& scaled = scaledCopy.empty() ? picture : scaledCopy;
    platform::Image smooth = stages.run("smooth", "smoothing", [&] {
        platform::Image filtered = medianFilter3(scaled, settings.threads);
        adaptiveSmoothInPlace(filtered, kSmoothRadius, kSmoothEpsilon, settings.threads);
        return filtered;
    });
    QuantizedImage q;
    bool quantized = stages.run("quantize", "reducing to " + std::to_string(settings.colors) + " colours", [&] {
        if (!quantizeColors(smooth, settings.colors, q, error, detailArea(settings))) return false;
        smooth = platform::Image{};  // the colour indices are all the later steps read
        // Runs before regions are formed, so a lone pixel among eight of another colour joins them
        // and does not become a region of its own.
        majorityFilter(q.width, q.height, q.index);
        return true;
    });
    if (!quantized) return false;
    RegionMap map = stages.run("regions", "finding regions",
                               [&] { return connectedRegions(q.width, q.height, q.index); });
    Palette palette = q.palette;
    report.mergedRegions = stages.run("merge", "merging small regions of " + std::to_string(map.regionCount()), [&] {
        const std::vector<Lab> lab = toLab(palette);
        return mergeSmallRegions(map, settings.minRegion, minThickness(settings), lab, detailArea(settings)) +
               mergeToRegionTarget(map, settings, lab);
    });
    // Comes after merging, when each pixel's final colour is known, and reads the unsmoothed
    // picture so that filtering does not shift the means.
    refinePalette(map, scaled, palette);
    return finishLevel(map, palette, settings, stages, out, report);
}

bool importLineArtSteps(const platform::Image& art, const platform::Image& reference, const ImportSettings& settings,
                        coloring::LevelFileData& out, ImportReport& report, std::string& error) {
    if (art.empty() || reference.empty()) {
        error = "the line art or its colour reference has no pixels";
        return false;
    }
    Stages stages(settings, report);
    platform::Image lines = stages.run("scale", "scaling to at most " + std::to_string(settings.maxSize) + " px",
                                       [&] { return downscaleToFit(art, settings.maxSize); });
    // Brought to exactly the line art's size, because the vote below uses one index for both the
    // region labels and the reference colours.
    platform::Image colors = resampleTo(downscaleToFit(reference, settings.maxSize), lines.width, lines.height);
    RegionMap map = stages.run("regions", "finding the areas the lines enclose", [&] {
        std::vector<std::uint8_t> isLine(static_cast<std::size_t>(lines.width) * lines.height);
        for (std::size_t i = 0; i < isLine.size(); ++i) {
            const std::uint8_t* p = &lines.rgba[i * 4];
            // Weighted brightness on a scale of 0 to 255. Pure green gives 149 and counts as
            // paper, while pure red gives 76 and counts as line.
            isLine[i] = (299 * p[0] + 587 * p[1] + 114 * p[2]) / 1000 < kLineLuminance;
        }
        return connectedRegions(lines.width, lines.height, isLine, 1);
    });
    report.droppedRegions = stages.run("merge", "dropping specks between lines", [&] {
        return dropSmallRegions(map, settings.minRegion, minThickness(settings));
    });
    QuantizedImage q;
    bool quantized = stages.run(
        "quantize", "reducing the reference to " + std::to_string(settings.colors) + " colours",
        [&] { return quantizeColors(medianFilter3(colors, settings.threads), settings.colors, q, error); });
    if (!quantized) return false;
    // Each region takes the colour most of its pixels have in the reference.
    std::vector<std::vector<std::int32_t>> votes(static_cast<std::size_t>(map.regionCount()),
                                                 std::vector<std::int32_t>(q.palette.size(), 0));
    for (std::size_t i = 0; i < map.labels.size(); ++i)
        if (map.labels[i] >= 0) ++votes[map.labels[i]][q.index[i]];
    // Replaces the colours the regions got from the line mask. On a tie max_element returns the
    // first, so votes of 3, 7, 7 choose colour 1.
    for (std::size_t r = 0; r < votes.size(); ++r)
        map.colorOf[r] = static_cast<std::int32_t>(std::max_element(votes[r].begin(), votes[r].end()) -
                                                   votes[r].begin());
    Palette palette = q.palette;
    refinePalette(map, colors, palette);
    return finishLevel(map, palette, settings, stages, out, report);
}

}  // namespace

// Settings are checked before any work because later steps rely on the ranges: a maxSize of 0, for
// instance, would turn scaling off. After a cancelled import the report still lists the steps that
// ran.
bool importPicture(const platform::Image& picture, const ImportSettings& settings, coloring::LevelFileData& out,
                   ImportReport& report, std::string& error) {
    if (!checkSettings(settings, error)) return false;
    return unlessCancelled(error, [&] { return importPictureSteps(picture, settings, out, report, error); });
}

// Takes the same route as importPicture, but maxRegions has no effect here.
bool importLineArt(const platform::Image& art, const platform::Image& reference, const ImportSettings& settings,
                   coloring::LevelFileData& out, ImportReport& report, std::string& error) {
    if (!checkSettings(settings, error)) return false;
    return unlessCancelled(error, [&] { return importLineArtSteps(art, reference, settings, out, report, error); });
}

}  // namespace level_import
