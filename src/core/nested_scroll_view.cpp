#include "core/nested_scroll_view.h"

#include <cmath>

#include "engine/ui/events/event_dispatch.h"

namespace core {

void NestedScrollView::visitFields(engine::FieldVisitor& v) {
    ScrollRect::visitFields(v);
    v.field("routeToParent", routeToParent);
}

void NestedScrollView::onInitializePotentialDrag(engine::PointerEventData& e) {
    engine::passEventToAncestors<engine::InitializePotentialDragHandler>(object(), e);
    ScrollRect::onInitializePotentialDrag(e);
}

void NestedScrollView::onBeginDrag(engine::PointerEventData& e) {
    const float dx = std::abs(e.delta.x);
    const float dy = std::abs(e.delta.y);
    routeToParent = (!horizontal && dx > dy) || (!vertical && dx < dy);
    if (routeToParent) engine::passEventToAncestors<engine::BeginDragHandler>(object(), e);
    else ScrollRect::onBeginDrag(e);
}

void NestedScrollView::onDrag(engine::PointerEventData& e) {
    if (routeToParent) engine::passEventToAncestors<engine::DragHandler>(object(), e);
    else ScrollRect::onDrag(e);
}

void NestedScrollView::onEndDrag(engine::PointerEventData& e) {
    if (routeToParent) engine::passEventToAncestors<engine::EndDragHandler>(object(), e);
    else ScrollRect::onEndDrag(e);
    routeToParent = false;
}

}  // namespace core
