/*
 * Gives UI behaviours access to their rectangle and canvas group, and plays shake, pulse and twist
 * effects. Each public effect hands a routine to restart(), which keeps one handle per kind, so
 * different kinds can overlap while a repeated one replaces itself. The routines only sequence the
 * moves: they start a UIAnimation, wait for its length and start the next, while the animations
 * change the element.
 */
#include "framework/animation/ui_base_behaviour.h"

#include "engine/object.h"
#include "engine/ui/canvas_group.h"
#include "framework/animation/ui_animation.h"

namespace Quillon {

engine::RectTransform& UIBaseBehaviour::RectT() { return object().rect(); }

engine::CanvasGroup& UIBaseBehaviour::CG() {
    // The cached reference is tested on each call, so if the group has been removed, the lookup
    // runs again and adds a new one if needed.
    if (engine::CanvasGroup* cached = cg_.get()) return *cached;
    engine::CanvasGroup* group = object().getComponent<engine::CanvasGroup>();
    if (!group) group = object().addComponent<engine::CanvasGroup>();
    cg_ = group->ref<engine::CanvasGroup>();
    return *group;
}

void UIBaseBehaviour::restart(engine::RoutineHandle& slot, engine::Routine routine) {
    // Two routines of one kind would otherwise drive the same property in turn. Only the routine
    // stops; a move already started runs on until the next factory call reuses it.
    if (slot) stopRoutine(slot);
    slot = startRoutine(std::move(routine));
}

void UIBaseBehaviour::Shake(float origX, int shakeAmount, float shakeForce, float shakeAnimDuration) {
    restart(shake_, shake(origX, shakeAmount, shakeForce, shakeAnimDuration));
}

void UIBaseBehaviour::Pulse(float origScale, int pulseAmount, float pulseForce, float pulseAnimDuration) {
    restart(pulse_, pulse(origScale, pulseAmount, pulseForce, pulseAnimDuration));
}

void UIBaseBehaviour::Twist(int twistAmount, float twistForce, float twistAnimDuration) {
    restart(twist_, twist(twistAmount, twistForce, twistAnimDuration));
}

// Every move uses a "to" factory, so it starts wherever the element is.
engine::Routine UIBaseBehaviour::shake(float origX, int amount, float force, float duration) {
    // With origX 100, force 12 and amount 4, the targets are 88, 112, 88 and 112, then 100. An
    // amount of 0 leaves just the final move.
    for (int i = 0; i < amount; ++i) {
        UIAnimation::PositionX(object(), i % 2 == 0 ? origX - force : origX + force, duration)->Play();
        co_await engine::WaitForSeconds{duration};
    }
    UIAnimation::PositionX(object(), origX, duration)->Play();
}

engine::Routine UIBaseBehaviour::pulse(float origScale, int amount, float force, float duration) {
    // One pulse takes the full duration, half out and half back. The force is a factor: an
    // origScale of 1 and a force of 1.2 peak at 1.2.
    float half = duration * 0.5f;
    for (int i = 0; i < amount; ++i) {
        UIAnimation::ScaleX(object(), origScale * force, half)->Play();
        UIAnimation::ScaleY(object(), origScale * force, half)->Play();
        co_await engine::WaitForSeconds{half};
        UIAnimation::ScaleX(object(), origScale, half)->Play();
        UIAnimation::ScaleY(object(), origScale, half)->Play();
        co_await engine::WaitForSeconds{half};
    }
}

engine::Routine UIBaseBehaviour::twist(int amount, float force, float duration) {
    // Twist passes explicit start angles, so it begins at 0 whatever the element's rotation is.
    UIAnimation::RotationZ(object(), 0, -force, duration)->Play();
    co_await engine::WaitForSeconds{duration};
    // With no swings the last target counts as +force.
    float last = force;
    for (int i = 0; i < amount; ++i) {
        // Each swing starts where the previous one ended. With force 10 and amount 3 the swings
        // are -10 to 10, 10 to -10 and -10 to 10, so last is 10 and the closing move runs from 10
        // to 0.
        float from = i % 2 == 0 ? -force : force;
        UIAnimation::RotationZ(object(), from, -from, duration)->Play();
        last = -from;
        co_await engine::WaitForSeconds{duration};
    }
    UIAnimation::RotationZ(object(), last, 0, duration)->Play();
}

}  // namespace Quillon
