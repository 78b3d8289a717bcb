// UIBaseBehaviour: the base of the framework's UI behaviours (screens, popups,
// lists, widgets). It gives quick access to the element's rectangle and its
// canvas group, and three canned effects built on UIAnimation.
//
//   class Popup : public Quillon::UIBaseBehaviour { ... };
//   popup->CG().alpha = 0;                      // the group is added if missing
//   popup->Shake(popup->RectT().anchoredPosition.x, 4, 12, 0.05f);
//
// Each effect first stops its own previous run of the same kind. Effects run
// as routines of this behaviour, so they end with it.
#pragma once
#include "engine/behaviour.h"
#include "engine/handle.h"
#include "engine/rect_transform.h"

namespace engine {
class CanvasGroup;
}

namespace Quillon {

class UIBaseBehaviour : public engine::Behaviour {
public:
    // The element's rectangle.
    engine::RectTransform& RectT();
    // The element's canvas group, found or added on first use, then kept.
    engine::CanvasGroup& CG();

    // Moves X to origX - shakeForce and origX + shakeForce in turn, shakeAmount
    // moves, then back to origX.
    void Shake(float origX, int shakeAmount, float shakeForce, float shakeAnimDuration);
    // Scales X and Y out to origScale * pulseForce and back, pulseAmount times.
    void Pulse(float origScale, int pulseAmount, float pulseForce, float pulseAnimDuration);
    // Rotates to -twistForce, swings between -twistForce and +twistForce
    // twistAmount times, then back to 0.
    void Twist(int twistAmount, float twistForce, float twistAnimDuration);

private:
    engine::Routine shake(float origX, int amount, float force, float duration);
    engine::Routine pulse(float origScale, int amount, float force, float duration);
    engine::Routine twist(int amount, float force, float duration);
    void restart(engine::RoutineHandle& slot, engine::Routine routine);

    engine::Ref<engine::CanvasGroup> cg_;
    engine::RoutineHandle shake_;
    engine::RoutineHandle pulse_;
    engine::RoutineHandle twist_;
};

}  // namespace Quillon
