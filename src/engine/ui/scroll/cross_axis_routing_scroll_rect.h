// CrossAxisRoutingScrollRect: a scroll view that can sit inside another
// scroll view. A drag along the direction it does not scroll is handed to the
// views around it: when the drag begins, a view that does not scroll
// horizontally passes on a drag with |dx| > |dy|, one that does not scroll
// vertically a drag with |dx| < |dy| (a diagonal drag, |dx| = |dy|, stays
// here). The decision holds until the drag ends. Handing on means calling
// every handler of that event on every ancestor object, nearest first, in
// component order on each. Subclasses hear of each handed-on drag through
// onDragRouted().
#pragma once
#include "engine/ui/scroll/scroll_rect.h"

namespace engine {

class CrossAxisRoutingScrollRect : public ScrollRect {
public:
    // The current drag is being handed on.
    bool routeToParent = false;

    void onInitializePotentialDrag(PointerEventData& e) override;
    void onBeginDrag(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void onEndDrag(PointerEventData& e) override;

protected:
    virtual void onDragRouted() {}
};

}  // namespace engine
