// Layout tests: a group box in the middle of the canvas and a way to read a
// child's rectangle measured from the group's top-left corner.
#pragma once
#include "engine/ui/layout/layout_group.h"
#include "ui_events_fixture.h"

namespace uitest {

// x, top: distance of the child's left and top edges from the group's left and top edges.
struct Placed {
    float x, top, width, height;
    bool operator==(const Placed&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Placed& p) {
    return os << "{x " << p.x << ", top " << p.top << ", " << p.width << " x " << p.height << "}";
}

inline Placed placed(const engine::Object& child) {
    const engine::Object& parent = *child.parent();
    engine::Rect pr = parent.localRect();
    engine::Mat2D m = child.rect().localToParent(pr);
    engine::Rect cr = child.localRect();
    engine::Vec2 lo = m.apply(cr.min()), hi = m.apply(cr.max());
    auto round = [](float v) { return std::round(v * 1000) / 1000; };
    return {round(lo.x - pr.x), round(pr.y + pr.height - hi.y), round(hi.x - lo.x), round(hi.y - lo.y)};
}

}  // namespace uitest
