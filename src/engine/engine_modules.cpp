#include "engine/engine_modules.h"

#include "engine/audio/audio_module.h"
#include "engine/demo/lifecycle_probe.h"
#include "engine/runtime.h"
#include "engine/ui/canvas_group.h"

namespace engine {

void installEngineModules(Runtime& rt) {
    auto& r = rt.registry();
    r.add<CanvasGroup>("CanvasGroup");
    r.add<LifecycleProbe>("LifecycleProbe");
    installAudioModule(rt);
    // Each engine module adds its components and systems here, one line each.
}

}  // namespace engine
