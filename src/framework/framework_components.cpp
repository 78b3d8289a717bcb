#include "framework/framework_components.h"

#include "engine/runtime.h"
#include "framework/animation/animation_components.h"
#include "framework/currency/currency_components.h"
#include "framework/logging/logging_components.h"
#include "framework/save/save_components.h"
#include "framework/sound/sound_components.h"

namespace Quillon {

void registerFrameworkComponents(engine::Runtime& rt) {
    auto& r = rt.registry();
    // One line per area, each registering its own classes.
    registerAnimationComponents(r);
    registerSaveComponents(r);
    registerLoggingComponents(r);
    registerCurrencyComponents(r);
    registerSoundComponents(r);
}

}  // namespace Quillon
