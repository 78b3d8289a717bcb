// Pointer handler interfaces. A component takes pointer events by inheriting
// the interfaces it needs (alongside Component or Behaviour):
//
//   class Knob : public engine::Behaviour, public engine::PointerDownHandler, public engine::DragHandler {
//       void onPointerDown(engine::PointerEventData& e) override { ... }
//       void onDrag(engine::PointerEventData& e) override { ... }
//   };
//
// Each interface names its event type and how to call it, so the dispatch
// helpers (event_dispatch.h) can be written once for all of them.
#pragma once
#include "engine/ui/events/pointer_event_data.h"

namespace engine {

enum class PointerEventType {
    PointerDown,
    PointerUp,
    PointerClick,
    InitializePotentialDrag,
    BeginDrag,
    Drag,
    EndDrag,
    Scroll
};

// A component that implements several handler interfaces but only wants some
// events at a given time (an event trigger without drag listeners must not
// take drags away from a scroll view around it).
class SelectiveEventHandler {
public:
    virtual ~SelectiveEventHandler() = default;
    virtual bool handlesEvent(PointerEventType type) const = 0;
};

#define SC_POINTER_HANDLER(Name, Method, Type)                            \
    class Name {                                                          \
    public:                                                               \
        virtual ~Name() = default;                                        \
        virtual void Method(PointerEventData& eventData) = 0;             \
        static constexpr PointerEventType kType = PointerEventType::Type; \
        static void invoke(Name& h, PointerEventData& e) { h.Method(e); } \
    };

SC_POINTER_HANDLER(PointerDownHandler, onPointerDown, PointerDown)
SC_POINTER_HANDLER(PointerUpHandler, onPointerUp, PointerUp)
SC_POINTER_HANDLER(PointerClickHandler, onPointerClick, PointerClick)
SC_POINTER_HANDLER(InitializePotentialDragHandler, onInitializePotentialDrag, InitializePotentialDrag)
SC_POINTER_HANDLER(BeginDragHandler, onBeginDrag, BeginDrag)
SC_POINTER_HANDLER(DragHandler, onDrag, Drag)
SC_POINTER_HANDLER(EndDragHandler, onEndDrag, EndDrag)
// The mouse wheel turned over the object (PointerEventData::scrollDelta).
SC_POINTER_HANDLER(ScrollHandler, onScroll, Scroll)

#undef SC_POINTER_HANDLER

}  // namespace engine
