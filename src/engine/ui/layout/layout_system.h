// LayoutSystem: lays out every scene once a frame, after the behaviours'
// updates and routines and before late update and drawing, so what is drawn
// (and what late-update code such as scroll views measures) is laid out.
#pragma once
#include "engine/engine_system.h"

namespace engine {

class LayoutSystem : public EngineSystem {
public:
    void afterUpdate(Runtime& runtime) override;
};

}  // namespace engine
