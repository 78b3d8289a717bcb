// EventSystem: turns the frame's pointer changes (Input::changes()) into
// pointer events for UI components, at the start of every frame, before
// behaviours update. Each pointer id is tracked on its own from press to
// release:
//
//   press    raycast the topmost graphic; pointer down goes to the first
//            handler up the tree from it (that object, or else the first click
//            handler, becomes the pressed object); the first drag handler up
//            the tree becomes the drag object and hears
//            initialize-potential-drag.
//   move     once the pointer is more than settings.dragThreshold pixels from
//            where it went down, the drag object hears begin drag (its delta
//            is the whole movement since the press; the pressed object, if
//            another, hears pointer up and loses its click), then drag on
//            this and every further move.
//   release  pointer up to the pressed object; click to it if no drag began
//            and the release is over the same click handler; end drag to the
//            drag object if a drag began.
//
// The frame's mouse wheel goes, after the pointer changes, to the first
// scroll handler up the tree from the topmost graphic under the cursor.
//
//   auto* es = runtime.system<engine::EventSystem>();
//   es->settings.dragThreshold = 20;
#pragma once
#include <map>

#include "engine/engine_system.h"
#include "engine/input.h"
#include "engine/ui/events/event_system_settings.h"
#include "engine/ui/events/pointer_event_data.h"

namespace engine {

class EventSystem : public EngineSystem {
public:
    EventSystemSettings settings;

    void beginFrame(Runtime& runtime) override;
    void sceneUnloading(Runtime& runtime, Scene& scene) override;

    // The state of a pointer that is down, or nullptr.
    const PointerEventData* pointer(int id) const;
    // Handles one pointer change; beginFrame calls it for each change of the frame.
    void process(Runtime& runtime, const PointerChange& change);

private:
    void press(Runtime& runtime, int id, Vec2 position);
    void move(PointerEventData& e, Vec2 position);
    void release(Runtime& runtime, int id, Vec2 position);
    void wheel(Runtime& runtime, Vec2 position, float steps);

    std::map<int, PointerEventData> pointers_;
};

}  // namespace engine
