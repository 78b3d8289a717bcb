/*
 * Clears GameInfo's scene flags whenever the engine reports a scene unloading.
 */
#include "core/scene_change_flags.h"

#include "core/game_info.h"

namespace core {

void SceneChangeFlags::sceneUnloading(engine::Runtime&, engine::Scene&) { GameInfo::ClearSceneFlags(); }

}  // namespace core
