/*
 * Merges the layout sizes offered by an object's components and decides which objects take part in
 * layout. Each of the three values is picked separately, so they may come from different
 * components.
 */
#include "engine/ui/layout/layout_sizes.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/ui/layout/layout_element.h"

namespace engine {
namespace {

struct Pick {
    float value = 0;
    // Starts far below the priorities in use, so the first non-negative offer is taken.
    int priority = -1 << 30;
    void offer(float v, int p) {
        if (v < 0) return;
        // A preferred 80 at priority 0 loses to a LayoutElement's 50 at priority 1, but stands if
        // the element says -1.
        if (p > priority || (p == priority && v > value)) {
            value = v;
            priority = p;
        }
    }
};

}  // namespace

LayoutSizes layoutSizesOf(const Object& o, int axis) {
    Pick min, preferred, flexible;
    for (auto& c : o.components()) {
        auto* p = dynamic_cast<const LayoutSizeProvider*>(c.get());
        if (!p) continue;
        LayoutSizes s = p->layoutSizes(axis);
        int priority = p->layoutPriority();
        min.offer(s.min, priority);
        preferred.offer(s.preferred, priority);
        flexible.offer(s.flexible, priority);
    }
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

bool ignoresLayout(const Object& o) {
    // An object waiting to be destroyed must not keep its slot.
    if (!o.activeSelf() || o.destroyRequested()) return true;
    auto* e = o.getComponent<LayoutElement>();
    return e && e->ignoreLayout;
}

}  // namespace engine
