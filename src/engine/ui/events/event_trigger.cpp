#include "engine/ui/events/event_trigger.h"

namespace engine {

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

void EventTrigger::fire(PointerEventType type, PointerEventData& e) {
    auto it = entries_.find(type);
    if (it != entries_.end()) it->second.notify(e);
}

}  // namespace engine
