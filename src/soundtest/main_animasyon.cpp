/*
 * Caches the object's animator on waking, then on start passes it with resimNo to
 * assignCharacterDance, unless the object is inactive.
 */
#include "soundtest/main_animasyon.h"

#include "engine/object.h"
#include "soundtest/animasyon.h"

namespace soundtest {

void MainAnimasyon::awake() {
    if (auto* a = object().getComponent<engine::Animator>()) animator = a->ref<engine::Animator>();
}

void MainAnimasyon::start() {
    if (!object().activeInHierarchy()) return;
    assignCharacterDance(animator.get(), resimNo);
}

}  // namespace soundtest
