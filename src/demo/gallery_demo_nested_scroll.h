// GalleryNestedScroll (widget gallery): a vertical list on a page of a
// horizontal pager that lets sideways swipes turn the page, and counts the
// drags it handed on (shown in the dump as "routedDrags").
#pragma once
#include "engine/ui/scroll/cross_axis_routing_scroll_rect.h"

namespace engine {

class GalleryNestedScroll : public CrossAxisRoutingScrollRect {
public:
    void describe(nlohmann::json& out) const override;
    bool routingToParents() const { return routeToParent; }

protected:
    void onDragRouted() override { ++routedDrags_; }

private:
    int routedDrags_ = 0;
};

}  // namespace engine
