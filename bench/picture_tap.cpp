// Picture tap benchmark: a level of 1,000,000 vertices (250 x 250 small
// polygons of 16 points over a 4000 x 4000 picture, five colours), drawn as
// 17 base images and the highlight overlay. Measured in the same run, since
// absolute times drift on shared machines:
//   (a) a full rebuild of every image's mesh, as one build over each image's
//       regions (the plain form) and as the app's SetAllDirty path;
//   (b) one tap: TryColorRegion at a random uncoloured pixel of the selected
//       colour plus the mesh update it causes;
//   (c) the hit test alone: the region grid against walking every region.
// Prints the ratios and the absolute per-tap time (the target is under 2 ms
// and at least 50x faster than (a)).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench_runtime.h"
#include "big_picture.h"
#include "coloring/game_manager.h"
#include "coloring/levels/level_data.h"
#include "coloring/picture/picture_creator.h"
#include "coloring/picture/picture_image.h"
#include "coloring/picture/region_hit_grid.h"
#include "engine/assets.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_draw_batch.h"
#include "engine/ui/ui_draw_context.h"
#include "platform/testing/null_render_device.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kCells = bench::kBigCells, kCellSize = bench::kBigCellSize;

double secondsOf(const std::function<void()>& f) {
    const auto start = Clock::now();
    f();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double median(std::vector<double> t) {
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

}  // namespace

int main() {
    bench::BenchRuntime bench("bench_picture_tap");
    if (!bench.ok()) return 1;
    engine::Runtime& rt = bench.runtime();

    engine::Object& canvas = rt.activeScene()->createObject("Canvas");
    canvas.addComponent<engine::Canvas>();
    auto* game = rt.activeScene()->createObject("GameManager").addComponent<coloring::GameManager>();
    engine::Object& pictureObject = canvas.createChild("picture");
    pictureObject.rect().sizeDelta = {kCells * kCellSize, kCells * kCellSize};
    auto* creator = pictureObject.addComponent<coloring::PictureCreator>();
    platform::Image patternImage;
    patternImage.width = patternImage.height = 32;
    patternImage.rgba.assign(32 * 32 * 4, 255);
    auto pattern = std::make_shared<engine::Texture>(patternImage);

    auto level = std::make_shared<coloring::LevelData>();
    level->levelFile = "Levels/bench";
    auto data = std::make_shared<const coloring::LevelFileData>(bench::bigPicture());
    level->LevelFileData(data);
    std::size_t vertices = 0;
    for (const auto& r : data->regions) vertices += r.points.size();

    const double gridBuild = secondsOf([&] { game->StartLevel(level, false); });  // builds the region grid
    creator->Setup(level, pattern);
    const int selected = 0;
    creator->SetSelectedColor(selected);
    auto generateAll = [&] {
        for (coloring::PictureImage* image : creator->images()) image->generateMeshIfDirty();
    };
    generateAll();

    // (a) Full rebuilds: one build per image over its regions, and the app's path.
    const auto isColored = [&](std::int32_t id) { return level->LevelSaveData()->coloredRegions.contains(id); };
    std::vector<coloring::PictureMesh> plain(creator->imagesInUse());
    auto plainRebuild = [&] {
        std::vector<coloring::PictureImage*> images = creator->images();
        for (std::size_t i = 0; i < creator->imagesInUse(); ++i) {
            coloring::PictureImage& image = *images[i];
            coloring::PictureMeshInput in;
            in.image = {image.regionIndexOffset(), image.regionCount(), image.createBackground(),
                        image.displaySelectedRegions()};
            in.selectedColorIndex = image.selectedColorIndex();
            in.rectWidth = in.rectHeight = kCells * kCellSize;
            in.pivotOffsetX = in.pivotOffsetY = kCells * kCellSize / 2.f;
            if (engine::Texture* t = image.mainTexture())
                in.textureWidth = in.textureHeight = static_cast<float>(t->width());
            coloring::buildPictureImageMesh(*data, isColored, in, plain[i]);
            engine::UiMesh out;  // handed to the graphic as its mesh
            out.vertices.reserve(plain[i].vertices.size());
            for (const auto& v : plain[i].vertices)
                out.vertices.push_back({{v.x, v.y}, {v.r, v.g, v.b, v.a}, {v.u, v.v}});
            out.indices.assign(plain[i].indices.begin(), plain[i].indices.end());
            std::swap(image.mesh(), out);
        }
    };

    // (b) Taps on random uncoloured regions of the selected colour, half of
    // the level painted first so the tap is a typical one mid-picture.
    std::mt19937 rng(12345);
    std::vector<std::int32_t> open;
    for (const auto& r : data->regions)
        if (r.colorIndex == selected) open.push_back(r.id);
    std::shuffle(open.begin(), open.end(), rng);
    for (const auto& r : data->regions)
        if (r.colorIndex != selected && rng() % 2 == 0) level->LevelSaveData()->coloredRegions.insert(r.id);
    const std::size_t halfOfOpen = open.size() / 2;
    for (std::size_t i = 0; i < halfOfOpen; ++i) level->LevelSaveData()->coloredRegions.insert(open[i]);
    creator->SetAllDirty();
    generateAll();

    int failedTaps = 0;
    std::size_t next = halfOfOpen;
    auto tap = [&] {
        const coloring::Region& r = data->regions[static_cast<std::size_t>(open[next++])];
        bool completed = false, hint = false, coins = false;
        // Off the centre vertex, inside one of the fan's triangles.
        if (!game->TryColorRegion(r.numberX + 2, r.numberY + 1, selected, completed, hint, coins)) ++failedTaps;
        creator->SetRegionDirty(r.id);
        generateAll();
    };

    // (c) Hit tests at random pixels of the picture.
    std::uniform_int_distribution<int> pixel(0, kCells * kCellSize - 1);
    std::vector<std::pair<int, int>> pixels(2000);
    for (auto& p : pixels) p = {pixel(rng), pixel(rng)};
    std::size_t hitsGrid = 0, hitsWalk = 0;

    // Drawing every image into a device that discards it: what the frame
    // after a tap adds (checking and moving to the screen the meshes that
    // changed) against a frame where nothing changed.
    platform::NullRenderDevice sink;
    engine::UiDrawBatch batch(sink);
    engine::UiDrawContext context(batch);
    auto drawAll = [&] {
        for (std::size_t i = 0; i < creator->imagesInUse(); ++i) {
            coloring::PictureImage* image = creator->images()[i];
            engine::Object& o = image->object();
            context.begin(o, o.localToScreen(), o.localRect(), 1, 1);
            image->draw(context);
        }
        batch.flush();
    };
    drawAll();

    std::vector<double> fullApp, fullPlain, taps, gridHits, walkHits, tapDraws, idleDraws;
    for (int run = 0; run < 9; ++run) {
        fullPlain.push_back(secondsOf(plainRebuild));
        fullApp.push_back(secondsOf([&] {
            creator->SetAllDirty();
            generateAll();
        }));
        for (int t = 0; t < 20; ++t) {
            taps.push_back(secondsOf(tap));
            tapDraws.push_back(secondsOf(drawAll));
            idleDraws.push_back(secondsOf(drawAll));
        }
        gridHits.push_back(secondsOf([&] {
                               for (const auto& [x, y] : pixels) hitsGrid += game->GetRegionAt(x, y) != nullptr;
                           }) /
                           static_cast<double>(pixels.size()));
        walkHits.push_back(secondsOf([&] {
                               for (const auto& [x, y] : pixels)
                                   hitsWalk += coloring::GameManager::FindRegionInFileOrder(*data, x, y) != nullptr;
                           }) /
                           static_cast<double>(pixels.size()));
    }

    // Late taps: everything painted but the last few regions of the colour.
    for (std::size_t i = next; i + 20 < open.size(); ++i) level->LevelSaveData()->coloredRegions.insert(open[i]);
    for (const auto& r : data->regions)
        if (r.colorIndex != selected) level->LevelSaveData()->coloredRegions.insert(r.id);
    next = std::max(next, open.size() - 20);
    creator->SetAllDirty();
    generateAll();
    std::vector<double> lateTaps;
    while (next < open.size()) lateTaps.push_back(secondsOf(tap));

    const double plainMs = median(fullPlain) * 1000, appMs = median(fullApp) * 1000, tapMs = median(taps) * 1000;
    const double tapMax = *std::max_element(taps.begin(), taps.end()) * 1000;
    const double gridUs = median(gridHits) * 1e6, walkUs = median(walkHits) * 1e6;
    std::printf("Picture tap: %zu regions, %zu vertices, %zu images (the overlay included), %zu taps\n",
                data->regions.size(), vertices, creator->imagesInUse(), taps.size());
    std::printf("  full rebuild, one build per image        %8.2f ms\n", plainMs);
    std::printf("  full rebuild, SetAllDirty path           %8.2f ms\n", appMs);
    std::printf("  tap (TryColorRegion + mesh update)       %8.3f ms median, %.3f ms max\n", tapMs, tapMax);
    std::printf("  late tap (the last 20 regions)           %8.3f ms median, %.3f ms max\n", median(lateTaps) * 1000,
                *std::max_element(lateTaps.begin(), lateTaps.end()) * 1000);
    std::printf("  full rebuild (one build) / tap           %8.1f\n", plainMs / tapMs);
    std::printf("  full rebuild (SetAllDirty) / tap         %8.1f\n", appMs / tapMs);
    std::printf("  hit test: grid %.2f us, file-order walk %.2f us, walk / grid %.1f\n", gridUs, walkUs,
                walkUs / gridUs);
    std::printf("  draw of every image after a tap          %8.3f ms (%.3f ms when nothing changed)\n",
                median(tapDraws) * 1000, median(idleDraws) * 1000);
    std::printf("  region grid built on level start         %8.2f ms\n", gridBuild * 1000);
    if (failedTaps > 0 || hitsGrid != hitsWalk) {
        std::fprintf(stderr, "bench_picture_tap: %d taps painted nothing; hits %zu (grid) vs %zu (walk)\n", failedTaps,
                     hitsGrid, hitsWalk);
        return 1;
    }
    return 0;
}
