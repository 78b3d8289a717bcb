// GameModMaganer: a behaviour that scenes carry and that does nothing; it is
// registered so that those scenes load.
#pragma once
#include "engine/behaviour.h"

namespace core {

class GameModMaganer : public engine::Behaviour {};

}  // namespace core
