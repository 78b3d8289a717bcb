// NestedScrollView: a scroll view that can sit inside another scroll view and
// hands drags across its axis to the views around it (the rule is the
// engine's CrossAxisRoutingScrollRect).
//
//   { "type": "NestedScrollView", "content": {"ref": "Page/List/Content"}, "horizontal": false }
//
// Scene fields: those of ScrollRect, and routeToParent (the current drag is
// being handed on).
#pragma once
#include "engine/ui/scroll/cross_axis_routing_scroll_rect.h"

namespace core {

class NestedScrollView : public engine::CrossAxisRoutingScrollRect {
public:
    void visitFields(engine::FieldVisitor& v) override;
};

}  // namespace core
