/*
 * Ties the type strings used in scene files to classes; renaming one breaks scenes that use it.
 */
#include "framework/sound/sound_components.h"

#include "engine/component_registry.h"
#include "framework/sound/button_sound.h"
#include "framework/sound/sound_manager.h"

namespace Quillon {

void registerSoundComponents(engine::ComponentRegistry& r) {
    r.add<SoundManager>("framework.SoundManager");
    r.add<ButtonSound>("framework.ButtonSound");
}

}  // namespace Quillon
