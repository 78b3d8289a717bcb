/*
 * Keeps callbacks per pointer event type and runs them when that event is delivered to the object.
 * Listeners added from code live in entries_, calls wired in the scene in calls_. handlesEvent
 * looks at both to tell the dispatcher whether this component counts as a handler for a type, and
 * fire runs the listeners first, then the wired calls.
 */
#include "engine/ui/events/event_trigger.h"

#include "engine/object.h"

namespace engine {

platform::ListenerId EventTrigger::listen(Object& object, PointerEventType type, Listener listener) {
    auto* trigger = object.getComponent<EventTrigger>();
    if (!trigger) trigger = object.addComponent<EventTrigger>();
    return trigger->add(type, std::move(listener));
}

platform::ListenerId EventTrigger::add(PointerEventType type, Listener listener) {
    return entries_[type].add(std::move(listener));
}

bool EventTrigger::remove(platform::ListenerId id) {
    for (auto& [type, list] : entries_)
        if (list.remove(id)) return true;
    return false;
}

std::size_t EventTrigger::listenerCount(PointerEventType type) const {
    auto it = entries_.find(type);
    return it == entries_.end() ? 0 : it->second.size();
}

// Indexing calls_ creates a list for each of these types even when the scene wires nothing, so a
// key being present proves nothing; handlesEvent therefore also tests whether the list is empty.
void EventTrigger::visitFields(FieldVisitor& v) {
    v.field("onPointerDown", calls_[PointerEventType::PointerDown]);
    v.field("onPointerUp", calls_[PointerEventType::PointerUp]);
    v.field("onPointerClick", calls_[PointerEventType::PointerClick]);
    v.field("onBeginDrag", calls_[PointerEventType::BeginDrag]);
    v.field("onDrag", calls_[PointerEventType::Drag]);
    v.field("onEndDrag", calls_[PointerEventType::EndDrag]);
}

bool EventTrigger::handlesEvent(PointerEventType type) const {
    auto wanted = [this](PointerEventType t) {
        auto c = calls_.find(t);
        return listenerCount(t) > 0 || (c != calls_.end() && !c->second.empty());
    };
    // The release goes to the object that took the press: listening to
    // releases means taking presses too.
    if (type == PointerEventType::PointerDown) return wanted(type) || wanted(PointerEventType::PointerUp);
    return wanted(type);
}

void EventTrigger::fire(PointerEventType type, PointerEventData& e) {
    auto it = entries_.find(type);
    if (it != entries_.end()) it->second.notify(e);
    if (auto c = calls_.find(type); c != calls_.end()) invokeAll(c->second);
}

}  // namespace engine
