// Screen: one full-screen panel of the coloring book. The ScreenManager shows
// one at a time; showing and hiding run the screen's transitions (a fade, or
// a horizontal slide whose direction says forward or back) and then its
// OnShowing / OnHiding hooks, which the book's own screens override.
//
//   class GameScreen : public Quillon::Screen {
//       void OnShowing() override { ... }
//   };
//
//   { "type": "framework.Screen", "id": "game",
//     "showTransition": { "animate": true, "animationType": "Swipe", "animationDuration": 0.35,
//                         "animationStyle": "EaseOut" },
//     "hideTransition": { "animate": true, "animationType": "Swipe", "animationDuration": 0.35,
//                         "onTransition": [ { "ref": ..., "method": ... } ] } }
//
// A hidden screen stays active with its canvas group at opacity 0, not
// interactable and letting input through. A slide moves the screen by its
// own width: forward, the new screen comes in from the right and the old one
// leaves to the left; back, the other way round. A new transition replaces
// the finish action of an earlier one still running, so a screen shown again
// while it slides out stays visible.
#pragma once
#include <string>

#include "engine/animation/animation_curve.h"
#include "engine/method_binding.h"
#include "framework/animation/ui_animation.h"
#include "framework/widgets/adjust_rect_transform_for_safe_area.h"
#include "framework/widgets/animation_finish_action.h"
#include "platform/support/listener_list.h"

namespace Quillon {

class Screen : public AdjustRectTransformForSafeArea {
public:
    struct TransitionInfo {
        enum class Type { Fade = 0, Swipe = 1 };

        bool animate = false;
        Type animationType = Type::Fade;
        float animationDuration = 0.3f;
        UIAnimation::Style animationStyle = UIAnimation::Style::Linear;
        engine::AnimationCurve animationCurve = engine::AnimationCurve::linear(0, 0, 1, 1);
        // Called at the end of every transition: listeners added by code, then the scene's calls.
        platform::ListenerList<> onTransition;
        engine::MethodBindings onTransitionCalls;

        // Scene form: "animate", "animationType", "animationDuration", "animationStyle",
        // "animationCurve" (a flat key list) and "onTransition" (calls).
        void visitFields(engine::FieldVisitor& v);
    };

    std::string id;
    TransitionInfo showTransition;
    TransitionInfo hideTransition;

    const std::string& Id() const { return id; }

    // Called once by the ScreenManager at start-up, before the screen is first hidden.
    virtual void Initialize() {}
    virtual void Show(bool back, bool immediate);
    virtual void Hide(bool back, bool immediate);
    virtual void OnShowing() {}
    virtual void OnHiding() {}

    void visitFields(engine::FieldVisitor& v) override;

private:
    void Transition(TransitionInfo& info, bool back, bool immediate, bool show);
    void SetVisibility(bool visible);
    // Brings the framework's ad manager into being and, while its ad side is
    // not up yet, waits for it to come up to lay the screen out again.
    void WatchAdsManager();

    AnimationFinishAction transitionFinished_;
    platform::Subscription adsInitialized_;
};

}  // namespace Quillon
