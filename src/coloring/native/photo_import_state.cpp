/*
 * Looks up the object named kObjectName and asks its components that implement PhotoImportState;
 * without an engine or that object the answer is false.
 */
#include "coloring/native/photo_import_state.h"

#include "engine/object.h"
#include "engine/runtime.h"

namespace coloring {

bool PhotoImportRunning() {
    auto* rt = engine::Runtime::currentOrNull();
    engine::Object* host = rt ? rt->find(PhotoImportState::kObjectName) : nullptr;
    if (!host) return false;
    for (const auto& c : host->components())
        if (const auto* state = dynamic_cast<const PhotoImportState*>(c.get()); state && state->Importing())
            return true;
    return false;
}

}  // namespace coloring
