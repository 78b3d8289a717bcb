/*
 * Refreshes the root canvases and turns their object trees into batched drawing. One batch and one
 * context serve the whole frame, while drawObject recurses through each tree and hands the matrix,
 * rectangle, opacity and clip down as arguments. The batch's current clip is shared by the whole
 * walk, so each level has to set it again after a child returns.
 */
#include "engine/ui/canvas_system.h"

#include <algorithm>
#include <cmath>

#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/raster_cache.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/screen_bounds.h"
#include "engine/ui/ui_draw_batch.h"
#include "engine/ui/ui_draw_context.h"

namespace engine {

std::vector<Canvas*> CanvasSystem::canvasesInOrder(Runtime& rt) {
    std::vector<Canvas*> list;
    for (Scene* s : rt.scenes())
        for (auto& top : s->root().children()) {
            if (!top->activeSelf() || top->destroyRequested()) continue;
            for (auto* c : top->getComponents<Canvas>())
                if (c->enabled()) list.push_back(c);
        }
    // The sort has to be stable so that equal sortOrder values keep scene and tree order: A(1),
    // B(0), C(1) becomes B, A, C.
    std::stable_sort(list.begin(), list.end(), [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
    return list;
}

void CanvasSystem::beginFrame(Runtime& rt) {
    Vec2 screen = rt.screenSize();
    for (Canvas* c : canvasesInOrder(rt)) c->refresh(screen);
}

void CanvasSystem::render(Runtime& rt, platform::RenderDevice& device) {
    stats_ = {};
    Vec2 screen = rt.screenSize();
    UiDrawBatch batch(device);
    UiDrawContext context(batch);
    for (Canvas* canvas : canvasesInOrder(rt)) {
        // Refreshed again because scaleFactor, localToScreen and localRect below all depend on the
        // screen size and referenceWidth, which may have changed since beginFrame.
        canvas->refresh(screen);
        Walk walk{batch,
                  context,
                  canvas->scaleFactor(),
                  {0, 0, static_cast<int>(std::lround(screen.x)), static_cast<int>(std::lround(screen.y))}};
        Object& root = canvas->object();
        drawObject(walk, root, root.localToScreen(), root.localRect(), 1.f, std::nullopt);
    }
    batch.setClip(std::nullopt);
    batch.flush();
    stats_.drawCalls = batch.drawCalls();
    stats_.vertices = batch.vertexCount();
}

void CanvasSystem::drawObject(Walk& walk, Object& object, const Mat2D& toScreen, const Rect& rect, float alpha,
                              const std::optional<platform::IntRect>& clip) {
    // The object's own groups apply to its own graphics too, not just its children: 0.5 from above
    // and a group of 0.5 give 0.25.
    alpha = CanvasGroup::opacityBelow(object, alpha);
    if (alpha <= 0) return;  // nothing below can show

    std::optional<platform::IntRect> ownClip = clip;
    for (auto* mask : object.getComponents<RectMask>()) {
        if (!mask->enabled) continue;
        platform::IntRect r = toPixelRect(screenBounds(toScreen, rect));
        ownClip = ownClip ? intersect(*ownClip, r) : r;
    }
    // Masks that do not overlap leave an empty intersection, so the whole subtree is skipped,
    // along with any cache in it.
    if (ownClip && (ownClip->w <= 0 || ownClip->h <= 0)) return;  // masked away entirely
    walk.batch.setClip(ownClip);

    if (!walk.rasterising)
        if (auto* cache = object.getComponent<RasterCache>(); cache && cache->enabled) {
            auto drawSubtree = [&](UiDrawBatch& batch, UiDrawContext& context, const Mat2D& toTarget,
                                   const platform::IntRect& tileClip) {
                // The last member sets rasterising, so the nested call on this same object skips
                // the cache branch; without it the call would enter the cache again and recurse
                // without end.
                Walk inner{batch, context, walk.canvasScale, walk.screen, true};
                drawObject(inner, object, toTarget, rect, 1.f, tileClip);
            };
            // When the cache returns false, control falls through and the subtree is drawn
            // directly.
            if (cache->draw(walk.batch, toScreen, rect, alpha, ownClip, walk.screen, drawSubtree)) {
                ++stats_.graphics;
                return;
            }
        }

    for (auto& c : object.components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g || !g->enabled()) continue;
        walk.context.begin(object, toScreen, rect, alpha, walk.canvasScale);
        g->draw(walk.context);
        ++stats_.graphics;
    }

    for (std::size_t i = 0; i < object.childCount(); ++i) {
        Object* child = object.child(i);
        if (!child->activeSelf() || child->destroyRequested()) continue;
        const RectTransform& rt = child->rect();
        drawObject(walk, *child, toScreen * rt.localToParent(rect), rt.localRect(rect.size()), alpha, ownClip);
        // The child may have left a narrower mask clip on the batch, which would otherwise cut off
        // what is drawn next.
        walk.batch.setClip(ownClip);
    }
}

}  // namespace engine
