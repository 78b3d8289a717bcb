#include "engine/ui/events/raycaster.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"

namespace engine {
namespace {

// Whether a RectMask on the object clips the point away (and with it the
// object's whole subtree).
bool clippedByMask(const Object& o, Vec2 screenPoint) {
    for (auto* mask : o.getComponents<RectMask>())
        if (mask->enabled && !mask->screenRect().contains(screenPoint)) return true;
    return false;
}

// What cannot be seen is not tapped: a graphic whose colour is fully
// transparent takes no input unless it is a see-through hit area.
bool takesInput(const Graphic& graphic, Vec2 screenPoint) {
    if (!graphic.raycastTarget || !graphic.enabled()) return false;
    if (graphic.color.a <= 0 && !graphic.seeThroughHitArea) return false;
    return graphic.hitTest(screenPoint);
}

// Collects the graphics hit at the point, in drawing order. Group opacity
// multiplies down as the canvas renderer applies it, and a subtree it fades
// out completely (which the renderer skips) takes no input either.
void collect(const Object& o, Vec2 p, bool blocked, float alpha, std::vector<Graphic*>& out) {
    if (!o.activeSelf() || o.destroyRequested()) return;
    if (auto* g = o.getComponent<CanvasGroup>())
        blocked = g->ignoreParentGroups ? !g->blocksRaycasts : (blocked || !g->blocksRaycasts);
    alpha = CanvasGroup::opacityBelow(o, alpha);
    if (alpha <= 0) return;
    if (clippedByMask(o, p)) return;
    if (!blocked)
        for (auto* graphic : o.getComponents<Graphic>())
            if (takesInput(*graphic, p)) out.push_back(graphic);
    for (auto& child : o.children()) collect(*child, p, blocked, alpha, out);
}

}  // namespace

std::vector<Graphic*> Raycaster::all(Runtime& rt, Vec2 screenPoint) {
    std::vector<Graphic*> hits;
    // The same order the canvas renderer draws in.
    for (Canvas* canvas : CanvasSystem::canvasesInOrder(rt)) collect(canvas->object(), screenPoint, false, 1, hits);
    std::reverse(hits.begin(), hits.end());
    return hits;
}

Graphic* Raycaster::topmost(Runtime& rt, Vec2 screenPoint) {
    auto hits = all(rt, screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace engine
