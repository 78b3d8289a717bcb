/*
 * Binds the screen classes to their scene type names. Show, BackTo, Back and Home are also
 * registered by name on ScreenManager, so that scene calls such as button clicks can reach them.
 */
#include "framework/screens/screen_components.h"

#include "engine/component_registry.h"
#include "framework/screens/screen.h"
#include "framework/screens/screen_back_button.h"
#include "framework/screens/screen_manager.h"

namespace Quillon {

void registerScreenComponents(engine::ComponentRegistry& r) {
    r.add<Screen>("framework.Screen");
    r.add<ScreenManager>("framework.ScreenManager")
        .method("Show", &ScreenManager::Show)
        .method("BackTo", &ScreenManager::BackTo)
        .method("Back", &ScreenManager::Back)
        .method("Home", &ScreenManager::Home);
    r.add<ScreenBackButton>("framework.ScreenBackButton");
}

}  // namespace Quillon
