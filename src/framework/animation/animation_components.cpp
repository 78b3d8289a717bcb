/*
 * Makes the animation behaviours available to scene data under string names, with the methods that
 * can be called by name.
 */
#include "framework/animation/animation_components.h"

#include "engine/component_registry.h"
#include "framework/animation/ui_animation.h"
#include "framework/animation/ui_animation_behaviour.h"

namespace Quillon {

void registerAnimationComponents(engine::ComponentRegistry& r) {
    r.add<UIAnimation>("framework.UIAnimation").method("Play", &UIAnimation::Play).method("Stop", &UIAnimation::Stop);
    // Shake is overloaded through the base class, so the cast selects the version without
    // arguments.
    r.add<UIAnimationBehaviour>("framework.UIAnimationBehaviour")
        .method("Shake", static_cast<void (UIAnimationBehaviour::*)()>(&UIAnimationBehaviour::Shake));
}

}  // namespace Quillon
