#include "engine/ui/events/event_system.h"

#include "engine/runtime.h"
#include "engine/ui/events/event_dispatch.h"
#include "engine/ui/events/raycaster.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

Ref<Object> hitAt(Runtime& rt, Vec2 p) {
    Graphic* g = Raycaster::topmost(rt, p);
    return g ? g->object().ref() : Ref<Object>();
}

}  // namespace

void EventSystem::beginFrame(Runtime& rt) {
    // Handlers may load scenes or press more pointers; read the changes once.
    auto changes = rt.input().changes();
    for (auto& c : changes) process(rt, c);
    if (float steps = rt.input().wheelSteps(); steps != 0) wheel(rt, rt.input().wheelPosition(), steps);
}

void EventSystem::wheel(Runtime& rt, Vec2 p, float steps) {
    PointerEventData e;
    e.position = e.pressPosition = p;
    e.scrollDelta = {0, steps};
    e.pointerCurrentRaycast = hitAt(rt, p);
    sendEventUpTree<ScrollHandler>(e.pointerCurrentRaycast.get(), e);
}

void EventSystem::sceneUnloading(Runtime&, Scene&) {
    // Objects of the old scene go away with it; a pointer still held keeps
    // its id but takes no part in the new scene until it is pressed again.
    for (auto& [id, e] : pointers_) {
        e.pointerPress.reset();
        e.pointerDrag.reset();
        e.eligibleForClick = false;
    }
}

const PointerEventData* EventSystem::pointer(int id) const {
    auto it = pointers_.find(id);
    return it == pointers_.end() ? nullptr : &it->second;
}

void EventSystem::process(Runtime& rt, const PointerChange& c) {
    switch (c.kind) {
        case PointerChange::Kind::Down: press(rt, c.id, c.position); break;
        case PointerChange::Kind::Move: {
            auto it = pointers_.find(c.id);
            if (it != pointers_.end()) move(it->second, c.position);
            break;
        }
        case PointerChange::Kind::Up: release(rt, c.id, c.position); break;
    }
}

void EventSystem::press(Runtime& rt, int id, Vec2 p) {
    // A second press of a pointer that never reported its release cancels
    // the first: its handlers hear the release, but it is no click.
    if (auto it = pointers_.find(id); it != pointers_.end()) {
        it->second.eligibleForClick = false;
        release(rt, id, it->second.position);
    }

    PointerEventData& e = pointers_[id];
    e = PointerEventData{};
    e.pointerId = id;
    e.position = e.pressPosition = p;
    e.pointerCurrentRaycast = e.pointerPressRaycast = hitAt(rt, p);
    e.eligibleForClick = true;

    Object* hit = e.pointerCurrentRaycast.get();
    Object* pressed = sendEventUpTree<PointerDownHandler>(hit, e);
    if (!pressed) pressed = findEventHandler<PointerClickHandler>(hit);
    e.pointerPress = pressed ? pressed->ref() : Ref<Object>();

    Object* drag = findEventHandler<DragHandler>(hit);
    e.pointerDrag = drag ? drag->ref() : Ref<Object>();
    if (drag) sendEvent<InitializePotentialDragHandler>(drag, e);
}

void EventSystem::move(PointerEventData& e, Vec2 p) {
    e.delta = p - e.position;
    e.position = p;
    if (!e.dragging && e.pointerDrag && (p - e.pressPosition).length() > settings.dragThreshold) {
        e.dragging = true;
        e.eligibleForClick = false;
        // Begin drag sees the whole movement that started the drag, so its
        // direction is known even when it arrived in small steps.
        Vec2 step = e.delta;
        e.delta = p - e.pressPosition;
        sendEvent<BeginDragHandler>(e.pointerDrag.get(), e);
        e.delta = step;
        // The press turned into a drag: whatever took the press lets go of it.
        if (Object* pressed = e.pointerPress.get(); pressed && pressed != e.pointerDrag.get()) {
            sendEvent<PointerUpHandler>(pressed, e);
            e.pointerPress.reset();
        }
    }
    if (e.dragging) sendEvent<DragHandler>(e.pointerDrag.get(), e);
}

void EventSystem::release(Runtime& rt, int id, Vec2 p) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    PointerEventData& e = it->second;
    if (p != e.position) move(e, p);
    e.delta = {0, 0};
    e.pointerCurrentRaycast = hitAt(rt, p);

    Object* pressed = e.pointerPress.get();
    sendEvent<PointerUpHandler>(pressed, e);
    Object* clickTarget = findEventHandler<PointerClickHandler>(e.pointerCurrentRaycast.get());
    if (pressed && e.eligibleForClick && clickTarget == pressed) sendEvent<PointerClickHandler>(pressed, e);
    if (e.dragging) sendEvent<EndDragHandler>(e.pointerDrag.get(), e);

    pointers_.erase(id);
}

}  // namespace engine
