/*
 * Runs a routine that has no owner of its own by giving it a temporary host object, which is
 * destroyed when the routine ends.
 */
#include "framework/workers/routine_starter.h"

#include "engine/log.h"
#include "engine/runtime.h"

namespace Quillon {

engine::RoutineHandle RoutineStarter::Start(engine::Routine routine) {
    if (!routine.valid()) {
        engine::log::error("[RoutineStarter] Start called without a routine.");
        return {};
    }
    engine::Object& host = engine::Runtime::current().createObject("routine");
    auto* starter = host.addComponent<RoutineStarter>();
    return starter->startRoutine(RunRoutineHelper(std::move(routine), host.ref()));
}

engine::Routine RoutineStarter::RunRoutineHelper(engine::Routine routine, engine::Ref<engine::Object> host) {
    // The wrapper owns the routine while awaiting it; the host may be gone afterwards, hence the
    // handle.
    co_await std::move(routine);
    if (auto* object = host.get()) engine::Runtime::current().destroy(*object);
}

}  // namespace Quillon
