// ToggleSliderHandle: the knob of a ToggleSlider. It takes the drag events
// that start on the knob and does nothing with them, so that such a drag goes
// to no scroll view around the switch.
#pragma once
#include "engine/behaviour.h"
#include "engine/ui/events/pointer_handlers.h"

namespace Quillon {

class ToggleSliderHandle : public engine::Behaviour,
                           public engine::BeginDragHandler,
                           public engine::DragHandler,
                           public engine::EndDragHandler {
public:
    void onBeginDrag(engine::PointerEventData&) override {}
    void onDrag(engine::PointerEventData&) override {}
    void onEndDrag(engine::PointerEventData&) override {}
};

}  // namespace Quillon
