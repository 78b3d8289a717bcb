/*
 * Walks object trees to run the two layout steps, one whole axis at a time. Sizes must be
 * collected before anything is placed, and widths settled before heights, since a flexible grid's
 * row count depends on its width.
 */
#include "engine/ui/layout/layout_rebuilder.h"

#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/layout_group.h"

namespace engine {
namespace {

void calculate(Object& o, int axis) {
    for (auto& c : o.children())
        if (c->activeSelf()) calculate(*c, axis);
    for (auto* g : o.getComponents<LayoutGroup>()) g->calculate(axis);
}

void place(Object& o, int axis) {
    // The fitter goes first because setLayout() divides up the size it sets.
    for (auto* f : o.getComponents<ContentSizeFitter>()) f->fit(axis);
    for (auto* g : o.getComponents<LayoutGroup>()) g->setLayout(axis);
    for (auto& c : o.children())
        if (c->activeSelf()) place(*c, axis);
}

}  // namespace

void LayoutRebuilder::forceRebuild(Object& root) {
    if (!root.activeInHierarchy()) return;
    for (int axis = 0; axis < 2; ++axis) {
        calculate(root, axis);
        place(root, axis);
    }
}

void LayoutRebuilder::rebuildAll(Runtime& rt) {
    for (Scene* s : rt.scenes()) forceRebuild(s->root());
}

}  // namespace engine
