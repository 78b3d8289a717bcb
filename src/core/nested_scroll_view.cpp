#include "core/nested_scroll_view.h"

namespace core {

// The base fields are visited first, then the routing flag.
void NestedScrollView::visitFields(engine::FieldVisitor& v) {
    ScrollRect::visitFields(v);
    v.field("routeToParent", routeToParent);
}

}  // namespace core
