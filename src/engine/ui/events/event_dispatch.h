// Sending pointer events to handler components.
//
//   // the first object up the tree from `hit` that handles clicks
//   Object* target = engine::findEventHandler<PointerClickHandler>(hit);
//   engine::sendEvent<PointerClickHandler>(target, data);     // every click handler on it
//   // hand a drag on to every drag handler of every ancestor, nearest first
//   engine::passEventToAncestors<DragHandler>(object(), data);
//
// A component counts as a handler when it implements the interface, is live
// (a behaviour must be active and enabled, its object active in the tree) and,
// if it is a SelectiveEventHandler, wants that event.
#pragma once
#include <memory>
#include <vector>

#include "engine/behaviour.h"
#include "engine/object.h"
#include "engine/ui/events/pointer_handlers.h"

namespace engine {

namespace detail {

inline bool componentTakesEvents(const Component& c, PointerEventType type) {
    if (!c.objectPtr() || c.object().destroyRequested() || !c.object().activeInHierarchy()) return false;
    if (c.isBehaviour() && !static_cast<const Behaviour&>(c).isActiveAndEnabled()) return false;
    if (auto* s = dynamic_cast<const SelectiveEventHandler*>(&c)) return s->handlesEvent(type);
    return true;
}

// The handlers of one object, held alive for the duration of a dispatch.
template <class H>
std::vector<std::shared_ptr<Component>> handlersOn(const Object& o) {
    std::vector<std::shared_ptr<Component>> out;
    for (auto& c : o.components())
        if (dynamic_cast<H*>(c.get()) && componentTakesEvents(*c, H::kType)) out.push_back(c);
    return out;
}

}  // namespace detail

// Whether the object itself has a live handler of H.
template <class H>
bool hasEventHandler(const Object& o) {
    for (auto& c : o.components())
        if (dynamic_cast<H*>(c.get()) && detail::componentTakesEvents(*c, H::kType)) return true;
    return false;
}

// The first object from `start` up to the root that has a handler of H.
template <class H>
Object* findEventHandler(Object* start) {
    for (Object* o = start; o; o = o->parent())
        if (hasEventHandler<H>(*o)) return o;
    return nullptr;
}

// Calls every handler of H on the object, in component order. Returns
// whether any was called.
template <class H>
bool sendEvent(Object* target, PointerEventData& data) {
    if (!target) return false;
    auto handlers = detail::handlersOn<H>(*target);
    for (auto& c : handlers) {
        if (!detail::componentTakesEvents(*c, H::kType)) continue;  // an earlier handler switched it off
        data.used = false;
        H::invoke(*dynamic_cast<H*>(c.get()), data);
    }
    return !handlers.empty();
}

// Sends to the first object up the tree from `start` that handles H; returns it.
template <class H>
Object* sendEventUpTree(Object* start, PointerEventData& data) {
    Object* target = findEventHandler<H>(start);
    sendEvent<H>(target, data);
    return target;
}

// Hands the event on to every handler of H on every ancestor of `from`
// (not `from` itself), nearest ancestor first, in component order on each.
template <class H>
void passEventToAncestors(Object& from, PointerEventData& data) {
    std::vector<std::shared_ptr<Object>> chain;
    for (Object* o = from.parent(); o; o = o->parent()) chain.push_back(o->shared_from_this());
    for (auto& o : chain) sendEvent<H>(o.get(), data);
}

}  // namespace engine
