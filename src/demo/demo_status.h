// DemoStatus: shows in the automation dump what the framework page's
// managers hold: the current screen and back stack, every popup's state and
// the open ones, the balances and the two sound switches.
//
//   { "type": "framework.demo.Status" }
#pragma once
#include "engine/behaviour.h"

namespace Quillon {

class DemoStatus : public engine::Behaviour {
public:
    void describe(nlohmann::json& out) const override;
};

}  // namespace Quillon
