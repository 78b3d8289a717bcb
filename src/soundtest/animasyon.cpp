/*
 * Puts the chosen character's dance on the object's Animator: awake finds the Animator, and start
 * passes it with the chosen number to assignCharacterDance.
 */
#include "soundtest/animasyon.h"

#include <string>

#include "core/game_info.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/runtime.h"

namespace soundtest {

bool assignCharacterDance(engine::Animator* animator, int resimNo) {
    const std::string path = "Animations/Clips/" + std::to_string(resimNo);
    // Checked before loading, so this failure leaves no loaded asset to release.
    if (!animator) {
        engine::log::error("no Animator to play '{}'", path);
        return false;
    }
    auto& resources = engine::Runtime::current().resources();
    auto controller = resources.load<engine::AnimatorController>(path);
    if (!controller) return false;  // the resources logged why
    animator->setController(controller);
    // Released by the same path it was loaded from, for example "Animations/Clips/7", and only
    // after the animator has taken the controller.
    resources.unload(path);
    return true;
}

void Animasyon::awake() {
    if (auto* a = object().getComponent<engine::Animator>()) animator = a->ref<engine::Animator>();
}

void Animasyon::start() {
    if (!object().activeInHierarchy()) return;
    assignCharacterDance(animator.get(), core::GameInfo::SecilenResimNo());
}

}  // namespace soundtest
