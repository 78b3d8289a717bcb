// LayoutRebuilder: runs the layout pass over a subtree: for the horizontal
// axis and then the vertical one, every layout group works out what its
// children need (deepest first), then content size fitters and layout groups
// size and place (outermost first). The layout system runs it over every
// scene before drawing; code that needs positions at once (after adding list
// items, say) forces it.
//
//   engine::LayoutRebuilder::forceRebuild(content);
#pragma once

namespace engine {

class Object;
class Runtime;

class LayoutRebuilder {
public:
    // Lays out the subtree of `root` now (root's own fitter and group included).
    static void forceRebuild(Object& root);
    // Lays out every loaded scene.
    static void rebuildAll(Runtime& runtime);
};

}  // namespace engine
