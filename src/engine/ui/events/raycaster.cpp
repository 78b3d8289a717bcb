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

// Collects the graphics hit at the point, in drawing order.
void collect(const Object& o, Vec2 p, bool blocked, std::vector<Graphic*>& out) {
    if (!o.activeSelf() || o.destroyRequested()) return;
    if (auto* g = o.getComponent<CanvasGroup>())
        blocked = g->ignoreParentGroups ? !g->blocksRaycasts : (blocked || !g->blocksRaycasts);
    if (clippedByMask(o, p)) return;
    if (!blocked)
        for (auto* graphic : o.getComponents<Graphic>())
            if (graphic->raycastTarget && graphic->enabled() && graphic->hitTest(p)) out.push_back(graphic);
    for (auto& child : o.children()) collect(*child, p, blocked, out);
}

}  // namespace

std::vector<Graphic*> Raycaster::all(Runtime& rt, Vec2 screenPoint) {
    std::vector<Graphic*> hits;
    // The same order the canvas renderer draws in.
    for (Canvas* canvas : CanvasSystem::canvasesInOrder(rt)) collect(canvas->object(), screenPoint, false, hits);
    std::reverse(hits.begin(), hits.end());
    return hits;
}

Graphic* Raycaster::topmost(Runtime& rt, Vec2 screenPoint) {
    auto hits = all(rt, screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace engine
