// CanvasSystem: draws the UI. Every frame it refreshes each canvas's root
// rectangle for the screen size (before behaviours update), and when the
// frame is drawn it walks every active canvas's subtree in tree order
// (parents before children, children in sibling order) calling draw() on each
// enabled graphic of each active object. Canvases go in ascending sortOrder,
// then in scene and tree order.
//
// On the way down, CanvasGroup opacities multiply (a group that ignores its
// parents starts again from its own) and a RectMask clips its subtree to its
// rectangle, intersected with any mask above it. Triangles are batched per
// texture and clip (ui_draw_batch.h). An object with an enabled RasterCache
// has its subtree drawn from the cache's tiles (raster_cache.h).
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/engine_system.h"
#include "engine/math.h"
#include "platform/devices/render_device.h"

namespace engine {

class Canvas;
class Object;
class UiDrawBatch;
class UiDrawContext;

class CanvasSystem : public EngineSystem {
public:
    void beginFrame(Runtime& rt) override;
    void render(Runtime& rt, platform::RenderDevice& device) override;

    // Active, enabled canvases on top-level objects, in drawing order.
    static std::vector<Canvas*> canvasesInOrder(Runtime& rt);

    struct FrameStats {
        int drawCalls = 0;
        std::uint64_t vertices = 0;
        int graphics = 0;
    };
    const FrameStats& lastFrame() const { return stats_; }

private:
    struct Walk {
        UiDrawBatch& batch;
        UiDrawContext& context;
        float canvasScale;
        platform::IntRect screen;
        bool rasterising = false;  // drawing into a cache's tiles: no cache below is used
    };
    void drawObject(Walk& walk, Object& object, const Mat2D& toScreen, const Rect& rect, float alpha,
                    const std::optional<platform::IntRect>& clip);

    FrameStats stats_;
};

}  // namespace engine
