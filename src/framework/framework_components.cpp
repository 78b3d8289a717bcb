#include "framework/framework_components.h"

#include "engine/runtime.h"
#include "framework/animation/animation_components.h"
#include "framework/logging/logging_components.h"
#include "framework/popups/popup_components.h"
#include "framework/save/save_components.h"
#include "framework/screens/screen_components.h"
#include "framework/widgets/widget_components.h"

namespace Quillon {

void registerFrameworkComponents(engine::Runtime& rt) {
    auto& r = rt.registry();
    // One line per area, each registering its own classes.
    registerAnimationComponents(r);
    registerSaveComponents(r);
    registerLoggingComponents(r);
    registerWidgetComponents(r);
    registerScreenComponents(r);
    registerPopupComponents(r);
}

}  // namespace Quillon
