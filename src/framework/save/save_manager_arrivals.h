// SaveManagerArrivals: how an object kept across scene loads learns of each
// new scene's save manager, one channel per runtime (registerFrameworkComponents
// adds it). A save manager announces itself when it wakes; a kept saveable
// registers with it there, so its section is still written after the scene
// it first met has gone.
//
//   platform::Subscription sub = Quillon::SaveManagerArrivals::of(rt)->arrived.subscribe(
//       [this](Quillon::SaveManager& saves) { saves.Register(this); });
#pragma once
#include "engine/engine_system.h"
#include "engine/runtime.h"
#include "platform/support/listener_list.h"

namespace Quillon {

class SaveManager;

class SaveManagerArrivals : public engine::EngineSystem {
public:
    // Each save manager as it wakes.
    platform::ListenerList<SaveManager&> arrived;

    // The runtime's channel; nullptr when the framework is not installed in it.
    static SaveManagerArrivals* of(engine::Runtime& rt) { return rt.system<SaveManagerArrivals>(); }
};

}  // namespace Quillon
