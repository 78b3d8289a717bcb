// SceneChangeFlags: the one place where leaving a scene clears the flags
// that only its objects could clear again: every popup's open flag of
// GameInfo (a popup left open goes with its scene, and a stale flag would
// make its button do nothing on every later visit) and the share in
// progress (its routine ends with the scene). Installed by
// registerCoreComponents.
#pragma once
#include "engine/engine_system.h"

namespace core {

class SceneChangeFlags : public engine::EngineSystem {
public:
    void sceneUnloading(engine::Runtime&, engine::Scene&) override;
};

}  // namespace core
