#include "soundtest/button_manager.h"

#include "engine/runtime.h"
#include "soundtest/animator_cleanup.h"

namespace soundtest {

void ButtonManager::Back() {
    auto& rt = engine::Runtime::current();
    destroyAnimatorsOn(object());
    rt.resources().unloadUnused();
    rt.loadScene(kListScene);
}

}  // namespace soundtest
