// UIAnimation: a tween behaviour on a UI element. One animation drives one
// property of its element (a rect value, the graphic's colour or the canvas
// group's opacity) from a start to an end value over a duration, with easing,
// a start delay and a loop mode.
//
//   auto* fade = Quillon::UIAnimation::Alpha(group, 0, 1, 0.3f);   // attached, not yet playing
//   fade->style = Quillon::UIAnimation::Style::EaseOut;
//   fade->startOnFirstFrame = true;
//   fade->OnAnimationFinished.add([](engine::Object& element) { ... });
//   fade->Play();
//
// The factories reuse the element's live animation of the same type (keeping
// its style, loop and handlers) and mark it to remove itself after one run.
// Animations placed with a scene keep their values and can be played again,
// by hand or by id (PlayAllById). The returned pointer is for setting up the
// animation now; keep ref<UIAnimation>() across frames.
//
// In a scene file the animated property is "animationType" (the entry's
// "type" names the component) and the custom curve a flat key list:
//   { "type": "framework.UIAnimation", "id": "intro", "animationType": "Alpha", "duration": 0.3,
//     "fromValue": 0, "toValue": 1, "playOnStart": true, "style": "Custom",
//     "animationCurve": [0, 0, 0, 2, 1, 1, 0, 0] }
#pragma once
#include <string>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/behaviour.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "platform/support/listener_list.h"

namespace engine {
class Object;
class Graphic;
class CanvasGroup;
class Text;
}  // namespace engine

namespace Quillon {

class UIAnimation : public engine::Behaviour {
public:
    enum class Type { PositionX = 0, PositionY, ScaleX, ScaleY, RotationZ, Width, Height, Color, Alpha };
    enum class LoopType { None = 0, Repeat, Reverse };
    enum class Style { Linear = 0, EaseIn, EaseOut, Custom };

    std::string id;
    Type type = Type::PositionX;
    LoopType loopType = LoopType::None;
    Style style = Style::Linear;
    float duration = 0;
    float startDelay = 0;
    bool startOnFirstFrame = false;  // apply the start value as soon as Play() is called
    bool useCurrentFrom = false;     // read the start value from the element on Play()
    bool playOnStart = false;
    engine::AnimationCurve animationCurve;  // easing of Style::Custom, over t in 0..1
    float elapsedTime = 0;
    float fromValue = 0;
    float toValue = 0;
    engine::Color fromColor = engine::Color::white();
    engine::Color toColor = engine::Color::white();
    bool destroyOnFinish = false;  // remove the animation when a non-looping run ends

    // Called with the element when a non-looping run ends (never for looping ones).
    platform::ListenerList<engine::Object&> OnAnimationFinished;

    bool IsPlaying() const { return isPlaying_; }
    bool IsDestroyed() const { return isDestroyed_; }

    // Looks up the target, takes the start value and starts the run (after
    // the start delay). A missing target is logged and nothing plays.
    void Play();
    // Stops where it is (a pending start delay included); no callback, no removal.
    void Stop();

    // Factories: the element's live animation of that type, or a new one,
    // set to run from `from` (or from the current value) to `to`.
    static UIAnimation* PositionX(engine::Object& element, float from, float to, float duration);
    static UIAnimation* PositionX(engine::Object& element, float to, float duration);
    static UIAnimation* PositionY(engine::Object& element, float from, float to, float duration);
    static UIAnimation* PositionY(engine::Object& element, float to, float duration);
    static UIAnimation* ScaleX(engine::Object& element, float from, float to, float duration);
    static UIAnimation* ScaleX(engine::Object& element, float to, float duration);
    static UIAnimation* ScaleY(engine::Object& element, float from, float to, float duration);
    static UIAnimation* ScaleY(engine::Object& element, float to, float duration);
    static UIAnimation* RotationZ(engine::Object& element, float from, float to, float duration);
    static UIAnimation* RotationZ(engine::Object& element, float to, float duration);
    static UIAnimation* Width(engine::Object& element, float from, float to, float duration);
    static UIAnimation* Width(engine::Object& element, float to, float duration);
    static UIAnimation* Height(engine::Object& element, float from, float to, float duration);
    static UIAnimation* Height(engine::Object& element, float to, float duration);
    static UIAnimation* Alpha(engine::CanvasGroup& group, float from, float to, float duration);
    static UIAnimation* Alpha(engine::CanvasGroup& group, float to, float duration);
    static UIAnimation* Color(engine::Graphic& graphic, engine::Color from, engine::Color to, float duration);
    static UIAnimation* Color(engine::Graphic& graphic, engine::Color to, float duration);

    // Lookups over the element's own animations, in attachment order; removed
    // ones are skipped.
    static void PlayAllById(engine::Object& element, const std::string& id);
    static void StopAllById(engine::Object& element, const std::string& id);
    static UIAnimation* GetAnimation(engine::Object& element, Type type);
    static std::vector<UIAnimation*> GetAnimationsById(engine::Object& element, const std::string& id);
    // Stops and removes every animation of the element, without callbacks.
    static void DestroyAllAnimations(engine::Object& element);

    // Fades the label out, swaps its text and fades it back in, over `duration` in all.
    static void SwapText(engine::Text& label, const std::string& text, float duration);

    void visitFields(engine::FieldVisitor& v) override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    static UIAnimation* prepare(engine::Object& element, Type type, float from, float to, float duration,
                                bool useCurrent);
    static UIAnimation* prepareFromCurrent(engine::Object& element, Type type, float to, float duration);
    static UIAnimation* prepareColor(engine::Graphic& graphic, engine::Color from, engine::Color to, float duration,
                                     bool useCurrent);

    bool findTarget();
    void logMissingTarget(const char* kind) const;
    void begin();
    engine::Routine delayedBegin(float seconds);
    void cancelDelay();
    void finishRun();
    void markDestroyed();

    // Easing of a progress t (0..1).
    float ease(float t) const;
    float currentValue() const;
    // Applies the value for a time since the run began; false when the target is gone.
    bool applyAt(float time);

    bool isPlaying_ = false;
    bool isDestroyed_ = false;
    engine::RoutineHandle delay_;
    engine::Ref<engine::Graphic> graphic_;
    engine::Ref<engine::CanvasGroup> group_;
};

}  // namespace Quillon
