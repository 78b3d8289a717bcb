/*
 * Connects a behaviour to the engine: a change of the enabled flag is passed to Lifecycle, and
 * routines are handed to the current Runtime with this behaviour as their owner.
 */
#include "engine/behaviour.h"

#include "engine/lifecycle.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/runtime.h"

namespace engine {

void Behaviour::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Without an object there is nothing to refresh; the flag alone remembers the choice.
    if (objectPtr()) Lifecycle::refresh(*this);
}

RoutineHandle Behaviour::startRoutine(Routine routine) {
    // Like the usual engines: an inactive object cannot start routines.
    if (!objectPtr() || !object().activeInHierarchy() || destroyed_) {
        log::warning("routine not started: '{}' is inactive", objectPtr() ? object().name() : std::string("?"));
        return {};
    }
    return Runtime::current().routines().start(this, std::move(routine));
}

void Behaviour::stopRoutine(RoutineHandle handle) {
    // Starting needs a current Runtime, but stopping tolerates having none and then does nothing.
    if (auto* rt = Runtime::currentOrNull()) rt->routines().stop(handle);
}

void Behaviour::stopAllRoutines() {
    if (auto* rt = Runtime::currentOrNull()) rt->routines().stopAll(this);
}

}  // namespace engine
