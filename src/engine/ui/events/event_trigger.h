// EventTrigger: binds an object's pointer events to callbacks added from code.
//
//   auto* trigger = object.addComponent<engine::EventTrigger>();
//   auto id = trigger->add(engine::PointerEventType::PointerDown, [](engine::PointerEventData& e) { ... });
//   trigger->remove(id);
//   engine::EventTrigger::listen(button, engine::PointerEventType::PointerUp, handler);  // adds the trigger if missing
//
// It takes only the events it has listeners for, so a trigger listening to
// presses inside a scroll view leaves the drags to the scroll view. A
// release reaches the object that took the press, so a trigger with release
// listeners takes presses as well.
#pragma once
#include <map>

#include "engine/behaviour.h"
#include "engine/ui/events/pointer_handlers.h"
#include "platform/support/listener_list.h"

namespace engine {

class EventTrigger : public Behaviour,
                     public SelectiveEventHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public InitializePotentialDragHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler {
public:
    using Listener = std::function<void(PointerEventData&)>;

    // Adds a listener for one event type; the id removes it.
    platform::ListenerId add(PointerEventType type, Listener listener);
    bool remove(platform::ListenerId id);
    // Adds the listener to the object's trigger, adding the trigger first when it has none.
    static platform::ListenerId listen(Object& object, PointerEventType type, Listener listener);
    std::size_t listenerCount(PointerEventType type) const;

    // Calls wired in the scene, one list per event: "onPointerDown", "onPointerUp",
    // "onPointerClick", "onBeginDrag", "onDrag", "onEndDrag" (after the listeners).
    void visitFields(FieldVisitor& v) override;

    bool handlesEvent(PointerEventType type) const override;
    void onPointerDown(PointerEventData& e) override { fire(PointerEventType::PointerDown, e); }
    void onPointerUp(PointerEventData& e) override { fire(PointerEventType::PointerUp, e); }
    void onPointerClick(PointerEventData& e) override { fire(PointerEventType::PointerClick, e); }
    void onInitializePotentialDrag(PointerEventData& e) override { fire(PointerEventType::InitializePotentialDrag, e); }
    void onBeginDrag(PointerEventData& e) override { fire(PointerEventType::BeginDrag, e); }
    void onDrag(PointerEventData& e) override { fire(PointerEventType::Drag, e); }
    void onEndDrag(PointerEventData& e) override { fire(PointerEventType::EndDrag, e); }

private:
    void fire(PointerEventType type, PointerEventData& e);
    std::map<PointerEventType, platform::ListenerList<PointerEventData&>> entries_;
    std::map<PointerEventType, MethodBindings> calls_;
};

}  // namespace engine
