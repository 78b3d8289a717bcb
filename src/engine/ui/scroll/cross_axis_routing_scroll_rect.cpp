/*
 * Chooses at the start of a drag whether this view or its ancestors receive it, and sends the
 * drag's later events the same way until its end.
 */
#include "engine/ui/scroll/cross_axis_routing_scroll_rect.h"

#include <cmath>

#include "engine/ui/events/event_dispatch.h"

namespace engine {

void CrossAxisRoutingScrollRect::onInitializePotentialDrag(PointerEventData& e) {
    // The direction is not known yet, so the ancestors prepare for the drag as well as this view.
    passEventToAncestors<InitializePotentialDragHandler>(object(), e);
    ScrollRect::onInitializePotentialDrag(e);
}

void CrossAxisRoutingScrollRect::onBeginDrag(PointerEventData& e) {
    const float dx = std::abs(e.delta.x);
    const float dy = std::abs(e.delta.y);
    routeToParent = (!horizontal && dx > dy) || (!vertical && dx < dy);
    if (routeToParent) {
        onDragRouted();
        passEventToAncestors<BeginDragHandler>(object(), e);
    } else {
        ScrollRect::onBeginDrag(e);
    }
}

void CrossAxisRoutingScrollRect::onDrag(PointerEventData& e) {
    if (routeToParent) passEventToAncestors<DragHandler>(object(), e);
    else ScrollRect::onDrag(e);
}

void CrossAxisRoutingScrollRect::onEndDrag(PointerEventData& e) {
    if (routeToParent) passEventToAncestors<EndDragHandler>(object(), e);
    else ScrollRect::onEndDrag(e);
    // Cleared last, because the choice above still needs it.
    routeToParent = false;
}

}  // namespace engine
