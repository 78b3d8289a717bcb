// GalleryNestedScroll (widget gallery): a scroll view inside another that
// hands the drags it does not scroll along to the views around it, so a
// vertical list on a page of a horizontal pager lets sideways swipes turn the
// page. The direction is decided when the drag begins, from its movement.
#pragma once
#include "engine/ui/scroll/scroll_rect.h"

namespace engine {

class GalleryNestedScroll : public ScrollRect {
public:
    void describe(nlohmann::json& out) const override;
    void onInitializePotentialDrag(PointerEventData& e) override;
    void onBeginDrag(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void onEndDrag(PointerEventData& e) override;

    bool routingToParents() const { return toParents_; }

private:
    bool toParents_ = false;
    int routedDrags_ = 0;
};

}  // namespace engine
