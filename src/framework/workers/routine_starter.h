// RoutineStarter: runs a routine on a throw-away host object of its own, so
// the routine keeps running when the object that asked for it goes away.
//
//   Quillon::RoutineStarter::Start(fadeOutAndLoad());   // the caller may be destroyed next frame
//
// Start() makes an ordinary object "routine" in the active scene (it goes
// with that scene), hosts the routine there, and destroys the object when the
// routine has run to its end.
#pragma once
#include "engine/behaviour.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace Quillon {

class RoutineStarter : public engine::Behaviour {
public:
    // Returns the handle of the hosting routine (reads finished once the
    // routine has ended); empty, with an error logged, for an empty routine.
    static engine::RoutineHandle Start(engine::Routine routine);

private:
    // Waits until routine has run to its end (nested, in the host's frames),
    // then destroys the host object.
    static engine::Routine RunRoutineHelper(engine::Routine routine, engine::Ref<engine::Object> host);
};

}  // namespace Quillon
