/*
 * Runs showing and hiding through one shared Transition(), which picks the start and end values,
 * plays a fade or a slide and calls the listeners. Show() and Hide() then look after the ad
 * manager and call their hook. Visibility is held in the canvas group, so a hidden screen needs no
 * deactivation.
 */
#include "framework/screens/screen.h"

#include "engine/enum_field.h"
#include "engine/object.h"
#include "engine/ui/canvas_group.h"
#include "framework/ads/mobile_ads_manager.h"

namespace Quillon {
namespace {

using Type = Screen::TransitionInfo::Type;
using Style = UIAnimation::Style;

constexpr engine::EnumName<Type> kTypes[] = {{Type::Fade, "Fade"}, {Type::Swipe, "Swipe"}};
constexpr engine::EnumName<Style> kStyles[] = {
    {Style::Linear, "Linear"}, {Style::EaseIn, "EaseIn"}, {Style::EaseOut, "EaseOut"}, {Style::Custom, "Custom"}};

}  // namespace

void Screen::TransitionInfo::visitFields(engine::FieldVisitor& v) {
    v.field("animate", animate);
    engine::enumField(v, "animationType", animationType, kTypes);
    v.field("animationDuration", animationDuration);
    engine::enumField(v, "animationStyle", animationStyle, kStyles);
    engine::curveField(v, "animationCurve", animationCurve);
    v.field("onTransition", onTransitionCalls);
}

void Screen::visitFields(engine::FieldVisitor& v) {
    AdjustRectTransformForSafeArea::visitFields(v);
    v.field("id", id);
    v.record("showTransition", showTransition);
    v.record("hideTransition", hideTransition);
}

void Screen::Show(bool back, bool immediate) {
    Transition(showTransition, back, immediate, true);
    WatchAdsManager();
    OnShowing();
}

void Screen::Hide(bool back, bool immediate) {
    Transition(hideTransition, back, immediate, false);
    WatchAdsManager();
    OnHiding();
}

void Screen::WatchAdsManager() {
    MobileAdsManager* ads = MobileAdsManager::Instance();
    if (!ads || ads->IsInitialized()) return;
    adsInitialized_ = ads->OnInitialized.subscribe([this] { Adjust(); });
}

void Screen::SetVisibility(bool visible) {
    engine::CanvasGroup& group = CG();
    group.alpha = visible ? 1.f : 0.f;
    group.interactable = visible;
    group.blocksRaycasts = visible;
}

void Screen::Transition(TransitionInfo& info, bool back, bool immediate, bool show) {
    if (!info.animate) {
        // An earlier animated hide may still have its finish action pending; left in place, it
        // could make a screen just shown invisible again.
        transitionFinished_.clear();
        SetVisibility(show);
    } else {
        // A hide needs this too: the screen has to be seen while it moves or fades out, and is
        // made invisible only afterwards.
        SetVisibility(true);
        const float duration = immediate ? 0.f : info.animationDuration;
        UIAnimation* animation = nullptr;
        if (info.animationType == Type::Fade) {
            animation = UIAnimation::Alpha(CG(), show ? 0.f : 1.f, show ? 1.f : 0.f, duration);
        } else {
            // Forward: in from the right, out to the left; back: the mirror image.
            const float w = object().size().x;
            // With a width of 1080, a forward show runs from 1080 to 0 and a forward hide from 0
            // to -1080; going back, the show runs from -1080 and the hide to 1080.
            const float from = show ? (back ? -w : w) : 0.f;
            const float to = show ? 0.f : (back ? w : -w);
            animation = UIAnimation::PositionX(object(), from, to, duration);
        }
        animation->style = info.animationStyle;
        animation->animationCurve = info.animationCurve;
        animation->startOnFirstFrame = true;
        if (show) {
            transitionFinished_.clear();
        } else {
            // The action holds a handle instead of this, so an animation that outlasts the screen
            // finds null and does nothing.
            auto self = ref<Screen>();
            transitionFinished_.set(*animation, [self] {
                if (Screen* s = self.get()) s->SetVisibility(false);
            });
        }
        animation->Play();
        // An immediate hide takes effect here, without waiting for the finish action.
        if (immediate && !show) SetVisibility(false);
    }
    // Reached as soon as the animation has been started, not when it has finished.
    info.onTransition.notify();
    engine::invokeAll(info.onTransitionCalls);
}

}  // namespace Quillon
