// Raycaster: which graphic a screen point hits. The hit is the topmost one,
// that is the one drawn last: canvases (top-level objects with a Canvas) in
// drawing order (sortOrder, then tree order), and inside a canvas in tree
// order. A graphic takes part when its object is active, it is enabled, has
// raycastTarget set and its hitTest passes; subtrees whose
// CanvasGroup does not block raycasts are passed through, and a point outside
// a RectMask clips the mask's whole subtree away.
//
//   Graphic* g = engine::Raycaster::topmost(runtime, {120, 300});
#pragma once
#include <vector>

#include "engine/math.h"

namespace engine {

class Runtime;
class Object;
class Graphic;

class Raycaster {
public:
    // The topmost graphic at the point, or nullptr.
    static Graphic* topmost(Runtime& runtime, Vec2 screenPoint);
    // Every graphic at the point, topmost first.
    static std::vector<Graphic*> all(Runtime& runtime, Vec2 screenPoint);
};

}  // namespace engine
