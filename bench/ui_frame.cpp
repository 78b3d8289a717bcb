// UI frame benchmark: one 1080 x 1920 frame of 200 images, 50 text labels and
// a generated mesh of 200,000 vertices, drawn by the software renderer of the
// headless backend. Prints ratios against baselines measured in the same run,
// since absolute times drift on shared machines:
//   - the frame against a frame that only clears the screen;
//   - rebuilding the mesh's screen vertices, and regenerating the whole mesh,
//     against copying its vertex bytes;
// and counts the glyphs rasterised, to show that laying text out again
// rasterises nothing already in the atlas.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench_runtime.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/font_atlas.h"
#include "engine/ui/image.h"
#include "engine/ui/mesh_graphic.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw_batch.h"
#include "engine/ui/ui_draw_context.h"
#include "platform/testing/null_render_device.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kImages = 200;
constexpr int kLabels = 50;
constexpr int kGridColumns = 500, kGridRows = 400;  // 200,000 vertices

// Median seconds of `runs` calls.
double medianSeconds(int runs, const std::function<void()>& f) {
    std::vector<double> t;
    for (int i = 0; i < runs; ++i) {
        auto start = Clock::now();
        f();
        t.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

// A grid of coloured vertices over a rectangle, two triangles per cell, like
// a picture's triangulated regions.
void fillGrid(engine::UiMesh& m, float width, float height) {
    m.clear();
    m.vertices.reserve(static_cast<std::size_t>(kGridColumns) * kGridRows);
    m.indices.reserve(static_cast<std::size_t>(kGridColumns - 1) * (kGridRows - 1) * 6);
    for (int y = 0; y < kGridRows; ++y)
        for (int x = 0; x < kGridColumns; ++x) {
            float fx = static_cast<float>(x) / (kGridColumns - 1), fy = static_cast<float>(y) / (kGridRows - 1);
            m.addVertex({fx * width, fy * height},
                        {static_cast<std::uint8_t>(fx * 255), static_cast<std::uint8_t>(fy * 255), 160, 255}, {fx, fy});
        }
    for (int y = 0; y + 1 < kGridRows; ++y)
        for (int x = 0; x + 1 < kGridColumns; ++x) {
            int i = y * kGridColumns + x;
            m.addTriangle(i, i + 1, i + kGridColumns + 1);
            m.addTriangle(i, i + kGridColumns + 1, i + kGridColumns);
        }
}

engine::Object& place(engine::Object& parent, const std::string& name, float x, float y, float w, float h) {
    engine::Object& o = parent.createChild(name);
    o.rect().anchorMin = o.rect().anchorMax = {0, 1};
    o.rect().pivot = {0, 1};
    o.rect().anchoredPosition = {x, -y};
    o.rect().sizeDelta = {w, h};
    return o;
}

int rasterised(const std::vector<engine::Text*>& labels) {
    std::vector<engine::FontAtlas*> atlases;
    for (auto* t : labels)
        if (auto* a = t->atlas(); a && std::find(atlases.begin(), atlases.end(), a) == atlases.end())
            atlases.push_back(a);
    int n = 0;
    for (auto* a : atlases) n += a->rasterizedCount();
    return n;
}

}  // namespace

int main() {
    bench::BenchRuntime bench("bench_ui_frame");
    if (!bench.ok()) return 1;
    engine::Runtime& rt = bench.runtime();

    const int runs = 15;
    for (int i = 0; i < 3; ++i) rt.frame();
    const double clearOnly = medianSeconds(runs, [&] { rt.frame(); });

    // The UI: 200 images (plain and tinted, some 9-sliced), 50 labels, one big mesh.
    engine::Object& canvas = rt.activeScene()->createObject("Canvas");
    canvas.addComponent<engine::Canvas>();
    for (int i = 0; i < kImages; ++i) {
        auto* img =
            place(canvas, "Image", 20.f + (i % 10) * 104, 20.f + (i / 10) * 40, 96, 34).addComponent<engine::Image>();
        img->color = {0.3f + (i % 7) * 0.1f, 0.5f, 0.9f - (i % 5) * 0.1f, 1};
    }
    std::vector<engine::Text*> labels;
    for (int i = 0; i < kLabels; ++i) {
        auto* t =
            place(canvas, "Label", 20.f + (i % 5) * 210, 840.f + (i / 5) * 48, 200, 44).addComponent<engine::Text>();
        t->text = "Label " + std::to_string(i) + " şğü";
        t->fontSize = 28;
        labels.push_back(t);
    }
    auto& meshObject = place(canvas, "Mesh", 40, 1340, 1000, 560);
    auto* mesh = meshObject.addComponent<engine::MeshGraphic>();
    fillGrid(mesh->mesh(), 1000, 560);
    mesh->markDirty();

    rt.frame();
    const int glyphsFirst = rasterised(labels);
    const double uiFrame = medianSeconds(runs, [&] { rt.frame(); });
    const auto stats = rt.system<engine::CanvasSystem>()->lastFrame();
    const double uiFrameRebuilt = medianSeconds(runs, [&] {
        mesh->markDirty();
        meshObject.rect().anchoredPosition.x += 0.001f;  // a moved mesh needs new screen vertices
        rt.frame();
    });

    // Layout again, many times, with the same characters in other orders.
    for (int round = 0; round < 100; ++round)
        for (int i = 0; i < kLabels; ++i) {
            labels[i]->text = (round % 2 ? "şğü Label " : "Label şğü ") + std::to_string((i + round) % kLabels);
            labels[i]->mesh();
        }
    const int glyphsAfter = rasterised(labels);

    // The mesh alone, drawn into a device that discards it: rebuilding its
    // screen vertices, regenerating it from scratch, and copying its bytes.
    platform::NullRenderDevice sink;
    engine::UiDrawBatch batch(sink);
    engine::UiDrawContext context(batch);
    float alpha = 1;
    auto drawMesh = [&] {
        alpha = alpha > 0.99f ? 0.98f : 1.f;  // a new opacity forces the rebuild
        context.begin(meshObject, meshObject.localToScreen(), meshObject.localRect(), alpha, 1);
        mesh->draw(context);
    };
    const double rebuild = medianSeconds(runs, drawMesh);
    const double regenerate = medianSeconds(runs, [&] {
        fillGrid(mesh->mesh(), 1000, 560);
        mesh->markDirty();
        drawMesh();
    });
    const std::size_t bytes = mesh->mesh().vertices.size() * sizeof(engine::UiVertex);
    std::vector<unsigned char> from(bytes, 1), to(bytes);
    const double copy = medianSeconds(runs, [&] {
        std::memcpy(to.data(), from.data(), bytes);
        from[bytes / 2] = to[bytes / 3];  // keep the copy observable
    });

    std::printf("UI frame, 1080 x 1920, software renderer: %d images, %d labels, mesh of %zu vertices\n", kImages,
                kLabels, mesh->mesh().vertices.size());
    std::printf("  draw calls %d, vertices %llu; clear-only frame %.2f ms (for scale)\n", stats.drawCalls,
                static_cast<unsigned long long>(stats.vertices), clearOnly * 1000);
    std::printf("  frame / clear-only frame                 %8.2f\n", uiFrame / clearOnly);
    std::printf("  frame with mesh rebuilt / clear-only     %8.2f\n", uiFrameRebuilt / clearOnly);
    std::printf("  mesh screen rebuild / vertex byte copy   %8.2f\n", rebuild / copy);
    std::printf("  mesh regeneration / vertex byte copy     %8.2f\n", regenerate / copy);
    std::printf("  glyphs rasterised: %d on the first frame, %d more in %d relayouts\n", glyphsFirst,
                glyphsAfter - glyphsFirst, 100 * kLabels);
    return glyphsAfter == glyphsFirst ? 0 : 1;
}
