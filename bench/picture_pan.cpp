// Picture pan benchmark: the game view's picture area (pan-and-zoom viewport,
// picture meshes, number labels) with a picture of 1,000,000 vertices on a
// 1080 x 1920 screen, drawn by the headless backend's software renderer and
// zoomed in so the picture fills the screen. Measured in the same run:
//   - a frame while panning, drawn from the picture's cached tiles, against
//     the same frame drawn straight from the meshes (the uncached baseline),
//     whole and the canvas drawing alone, next to a frame without the
//     picture (clearing and presenting the screen);
//   - a frame while zooming (stretched tiles), the first frame after the zoom
//     settles (the visible tiles drawn again), and the frame after a tap.
// Every figure is also printed as a fraction of the 50 ms frame budget
// (20 frames per second); the target for panning is under 10 % for the
// picture's drawing.
//
//   taskset -c 0,1 build/bin/bench_picture_pan
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "bench_runtime.h"
#include "big_picture.h"
#include "coloring/picture/picture_area.h"
#include "coloring/picture/picture_scroll_area.h"
#include "coloring/picture/picture_source.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/raster_cache.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kBudgetMs = 50;

double msOf(const std::function<void()>& f) {
    const auto start = Clock::now();
    f();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> t) {
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

void row(const char* what, double ms, double baselineMs) {
    std::printf("  %-44s %9.2f ms  %7.1f %% of 50 ms  baseline / this %7.1f\n", what, ms, 100 * ms / kBudgetMs,
                baselineMs / ms);
}

}  // namespace

int main() {
    bench::BenchRuntime bench("bench_picture_pan");
    if (!bench.ok()) return 1;
    engine::Runtime& rt = bench.runtime();
    platform::RenderDevice& device = *rt.backend().render;
    auto* canvasSystem = rt.system<engine::CanvasSystem>();

    engine::Object& canvasObject = rt.activeScene()->createObject("Canvas");
    canvasObject.addComponent<engine::Canvas>()->refresh(rt.screenSize());
    engine::Object& viewport = canvasObject.createChild("picture_scroll_area");
    viewport.rect().stretchToParent();
    engine::Object& content = viewport.createChild("content");
    content.rect().stretchToParent();
    auto* scroll = viewport.addComponent<coloring::PictureScrollArea>();
    scroll->content = content.ref();
    auto* area = canvasObject.createChild("picture_area").addComponent<coloring::PictureArea>();
    area->pictureScrollArea = scroll->ref<coloring::PictureScrollArea>();
    area->maxScale = 4;
    area->borderSize = 0;  // as in the game scene
    area->Initialize();

    auto data = std::make_shared<const coloring::LevelFileData>(bench::bigPicture());
    std::vector<bool> colored(data->regions.size(), false);
    for (std::size_t i = 0; i < colored.size(); i += 3) colored[i] = true;  // a third painted
    area->Setup(
        coloring::pictureSourceOf(data, [&](std::int32_t id) { return colored[static_cast<std::size_t>(id)]; }));
    engine::RasterCache* cache = area->pictureCache();
    std::size_t vertices = 0;
    for (const auto& r : data->regions) vertices += r.points.size();

    // The canvas's drawing alone (the picture area's share of a frame) is
    // timed too, apart from clearing and presenting the screen.
    double drawMs = 0;
    auto frame = [&] {
        device.beginFrame(40, 40, 40);
        drawMs = msOf([&] { canvasSystem->render(rt, device); });
        device.endFrame();
    };
    // Zoomed in so the picture (fitted to 1080 wide) covers the whole screen.
    const float zoom = 2;
    float x = 0;
    auto panStep = [&](float dx) {
        x += dx;
        if (x > 400 || x < -400) x = 0;
        content.rect().anchoredPosition = {x, 0.5f * x};
        content.rect().localScale = {zoom, zoom};
    };
    panStep(0);

    // Uncached baseline: the same pan frames drawn from the meshes.
    cache->enabled = false;
    frame();  // meshes generated
    std::vector<double> direct, directDraw;
    for (int i = 0; i < 5; ++i) {
        direct.push_back(msOf([&] {
            panStep(7);
            frame();
        }));
        directDraw.push_back(drawMs);
    }
    cache->enabled = true;

    const double firstCached = msOf(frame);  // every visible tile drawn
    std::vector<double> pan, panDraw;
    const int rasterisedBefore = cache->tilesRasterised();
    for (int i = 0; i < 60; ++i) {
        pan.push_back(msOf([&] {
            panStep(7);
            frame();
        }));
        panDraw.push_back(drawMs);
    }
    const int panRasterised = cache->tilesRasterised() - rasterisedBefore;

    // A zoom: stretched tiles while it runs, drawn again when it settles.
    std::vector<double> zooming;
    cache->holdScale = true;
    for (int i = 1; i <= 10; ++i)
        zooming.push_back(msOf([&] {
            content.rect().localScale = {zoom + 0.05f * static_cast<float>(i), zoom + 0.05f * static_cast<float>(i)};
            frame();
        }));
    cache->holdScale = false;
    const double settled = msOf(frame);

    // Taps: a visible uncoloured region painted, then the next frame.
    std::vector<double> taps;
    std::int32_t pixelX = 0, pixelY = 0;
    for (int i = 0; i < 20; ++i) {
        engine::Vec2 at{540.f + 23.f * static_cast<float>(i), 960.f + 17.f * static_cast<float>(i % 7)};
        if (!area->ScreenToPixel(at, pixelX, pixelY)) continue;
        const int column = pixelX / bench::kBigCellSize, rowIndex = pixelY / bench::kBigCellSize;
        const auto id = static_cast<std::size_t>(rowIndex * bench::kBigCells + column);
        if (colored[id]) continue;
        taps.push_back(msOf([&] {
            colored[id] = true;
            area->NotifyRegionColored(static_cast<std::int32_t>(id));
            frame();
        }));
    }

    // What a frame costs with the picture hidden: clearing and presenting the screen.
    std::vector<double> empty;
    area->pictureContainer()->setActive(false);
    for (int i = 0; i < 10; ++i) empty.push_back(msOf(frame));
    area->pictureContainer()->setActive(true);

    const double directMs = median(direct), panMs = median(pan);
    std::printf("Picture pan: %zu regions, %zu vertices, 1080 x 1920, zoom %.1f, %d tiles of %d px (%d textures)\n",
                data->regions.size(), vertices, zoom, cache->tileCount(), engine::RasterCache::kTileSize,
                cache->textureCount());
    row("pan frame, drawn from the meshes (baseline)", directMs, directMs);
    row("pan frame, drawn from cached tiles", panMs, directMs);
    row("  frame without the picture (clear, present)", median(empty), directMs);
    row("canvas drawing of a pan frame, from the meshes", median(directDraw), median(directDraw));
    row("canvas drawing of a pan frame, from the tiles", median(panDraw), median(directDraw));
    std::vector<double> sorted = pan;
    std::sort(sorted.begin(), sorted.end());
    std::printf(
        "  %-44s %9.2f ms  90th percentile %.2f ms (%d tile rasterisations in %zu frames: tiles coming "
        "into the margin, the overview's first copy)\n",
        "  slowest pan frame", sorted.back(), sorted[sorted.size() * 9 / 10], panRasterised, pan.size());
    row("frame while zooming (stretched tiles)", median(zooming), directMs);
    row("first frame after the zoom settles", settled, directMs);
    row("first frame of the picture (all tiles)", firstCached, directMs);
    if (!taps.empty()) row("frame after a tap", median(taps), directMs);
    // Clearing and presenting the screen is the same with or without the
    // picture; the target is about what drawing the picture costs.
    const double panDrawMs = median(panDraw);
    std::printf(
        "  pan target, the canvas drawing under 10 %% of 50 ms: %.1f %% -> %s (whole frame %.1f %%, of which "
        "%.1f %% clearing and presenting)\n",
        100 * panDrawMs / kBudgetMs, panDrawMs < 0.1 * kBudgetMs ? "met" : "NOT met", 100 * panMs / kBudgetMs,
        100 * median(empty) / kBudgetMs);
    return 0;
}
