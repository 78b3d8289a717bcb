/*
 * Splits drags between this scroll view and its ancestors: onBeginDrag picks the route once, and
 * onDrag and onEndDrag follow it through toParents_.
 */
#include "engine/ui/controls/gallery_demo_nested_scroll.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/ui/events/event_dispatch.h"

namespace engine {

void GalleryNestedScroll::describe(nlohmann::json& out) const {
    ScrollRect::describe(out);
    out["routedDrags"] = routedDrags_;
}

void GalleryNestedScroll::onInitializePotentialDrag(PointerEventData& e) {
    // The direction is not known yet, so the ancestors and this view both get the event.
    passEventToAncestors<InitializePotentialDragHandler>(object(), e);
    ScrollRect::onInitializePotentialDrag(e);
}

void GalleryNestedScroll::onBeginDrag(PointerEventData& e) {
    float dx = std::abs(e.delta.x), dy = std::abs(e.delta.y);
    // With only vertical set, a delta of (8, 3) goes to the ancestors and (3, 8) scrolls here; a
    // tie stays here.
    toParents_ = (!horizontal && dx > dy) || (!vertical && dx < dy);
    if (toParents_) {
        ++routedDrags_;
        passEventToAncestors<BeginDragHandler>(object(), e);
    } else {
        ScrollRect::onBeginDrag(e);
    }
}

void GalleryNestedScroll::onDrag(PointerEventData& e) {
    if (toParents_) passEventToAncestors<DragHandler>(object(), e);
    else ScrollRect::onDrag(e);
}

void GalleryNestedScroll::onEndDrag(PointerEventData& e) {
    if (toParents_) passEventToAncestors<EndDragHandler>(object(), e);
    else ScrollRect::onEndDrag(e);
    toParents_ = false;
}

}  // namespace engine
