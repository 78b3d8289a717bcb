// Animasyon: the chosen character's dance on the play screen. When it wakes
// it takes the Animator of its own object; when it starts (its object being
// active) it loads the controller "Animations/Clips/<SecilenResimNo>",
// assigns it and releases the loaded asset again (the animator keeps its own
// reference, so the dance goes on).
//
//   soundtest::assignCharacterDance(animator, 7);   // what MainAnimasyon does with resimNo
#pragma once
#include "engine/animation/animator.h"
#include "engine/behaviour.h"

namespace soundtest {

// Loads the dance of character `resimNo` into the animator and unloads the
// resource. False (logged) without an animator or a controller file.
bool assignCharacterDance(engine::Animator* animator, int resimNo);

class Animasyon : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;

    void awake() override;
    void start() override;
};

}  // namespace soundtest
