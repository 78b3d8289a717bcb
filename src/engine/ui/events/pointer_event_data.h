// PointerEventData: what the event system knows about one pointer while it
// is down, handed to every pointer handler. The event system keeps one per
// pointer id from press to release; handlers read it during the call and
// keep nothing of it (objects are handles, so a destroyed one reads empty).
#pragma once
#include "engine/handle.h"
#include "engine/math.h"

namespace engine {

class Object;

struct PointerEventData {
    int pointerId = 0;
    Vec2 position;       // screen pixels, y down
    Vec2 pressPosition;  // where the pointer went down
    Vec2 delta;          // movement since the previous event of this pointer
                         // (for begin drag: since the press)
    Vec2 scrollDelta;    // scroll: wheel steps of the frame, y > 0 away from the user

    Ref<Object> pointerCurrentRaycast;  // what the pointer is over (press and release)
    Ref<Object> pointerPressRaycast;    // what it was over when it went down
    Ref<Object> pointerPress;           // the object that took the press (or would take the click)
    Ref<Object> pointerDrag;            // the object that takes the drag events
    bool dragging = false;              // a drag has begun
    bool eligibleForClick = false;      // no drag has begun since the press

    // A handler may mark the event as dealt with; reset before each dispatch.
    bool used = false;
    void use() { used = true; }

    Object* hitObject() const { return pointerCurrentRaycast.get(); }
    Object* pressedObject() const { return pointerPress.get(); }
    Object* draggedObject() const { return pointerDrag.get(); }
};

}  // namespace engine
