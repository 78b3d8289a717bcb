/*
 * Adds the count of routed drags to what the base scroll view reports.
 */
#include "demo/gallery_demo_nested_scroll.h"

#include <nlohmann/json.hpp>

namespace engine {

void GalleryNestedScroll::describe(nlohmann::json& out) const {
    ScrollRect::describe(out);
    out["routedDrags"] = routedDrags_;
}

}  // namespace engine
