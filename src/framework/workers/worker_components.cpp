/*
 * Ties each behaviour type to the string by which scene files name it, so a class may be renamed
 * freely but its string may not.
 */
#include "framework/workers/worker_components.h"

#include "engine/component_registry.h"
#include "framework/workers/invoke_on_main_thread.h"
#include "framework/workers/routine_starter.h"
#include "framework/workers/worker_behaviour.h"

namespace Quillon {

void registerWorkerComponents(engine::ComponentRegistry& r) {
    r.add<WorkerBehaviour>("framework.WorkerBehaviour");
    r.add<InvokeOnMainThread>("framework.InvokeOnMainThread");
    r.add<RoutineStarter>("framework.RoutineStarter");
}

}  // namespace Quillon
