// NestedScrollView: a scroll view that can sit inside another scroll view. A
// drag along the direction it does not scroll is handed to the views around
// it: when the drag begins, a view that does not scroll horizontally passes
// on a drag with |dx| > |dy|, one that does not scroll vertically a drag with
// |dx| < |dy| (a diagonal drag, |dx| = |dy|, stays here). The decision holds
// until the drag ends. Handing on means calling every handler of that event
// on every ancestor object, nearest first, in component order on each.
//
//   { "type": "NestedScrollView", "content": {"ref": "Page/List/Content"}, "horizontal": false }
//
// Scene fields: those of ScrollRect, and routeToParent (the current drag is
// being handed on).
#pragma once
#include "engine/ui/scroll/scroll_rect.h"

namespace core {

class NestedScrollView : public engine::ScrollRect {
public:
    bool routeToParent = false;

    void visitFields(engine::FieldVisitor& v) override;

    void onInitializePotentialDrag(engine::PointerEventData& e) override;
    void onBeginDrag(engine::PointerEventData& e) override;
    void onDrag(engine::PointerEventData& e) override;
    void onEndDrag(engine::PointerEventData& e) override;
};

}  // namespace core
