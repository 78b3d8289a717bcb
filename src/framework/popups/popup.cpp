/*
 * Moves a popup through its show and hide cycle, with state_ deciding which calls are accepted.
 * Show starts the fade and the optional zoom, then calls OnShowing. Hide runs the stored callback,
 * starts the fade out, then calls OnHiding, which tells the manager. The end of an animation
 * completes each half, through finish actions that recheck state_ first.
 */
#include "framework/popups/popup.h"

#include <utility>

#include "core/game_info.h"
#include "engine/enum_field.h"
#include "engine/object.h"
#include "engine/ui/canvas_group.h"
#include "framework/animation/ui_animation.h"
#include "framework/popups/popup_manager.h"

namespace Quillon {
namespace {

constexpr engine::EnumName<Popup::AnimType> kAnimTypes[] = {{Popup::AnimType::Fade, "Fade"},
                                                            {Popup::AnimType::Zoom, "Zoom"}};

}  // namespace

void Popup::visitFields(engine::FieldVisitor& v) {
    v.field("isRewardGrantedPopUp", isRewardGrantedPopUp);
    v.field("canAndroidBackClosePopup", canAndroidBackClosePopup);
    v.field("animDuration", animDuration);
    engine::enumField(v, "animType", animType, kAnimTypes);
    engine::curveField(v, "animCurve", animCurve);
    v.field("animContainer", animContainer);
}

engine::Object& Popup::Container() {
    engine::Object* container = animContainer.get();
    return container ? *container : object();
}

void Popup::Initialize() {
    object().setActive(false);
    CG().alpha = 0;
    state_ = State::Hidden;
}

bool Popup::Show(std::vector<std::any> inData, PopupClosed popupClosed) {
    if (state_ != State::Hidden) return false;
    callback_ = std::move(popupClosed);
    state_ = State::Showing;
    object().setActive(true);

    auto self = ref<Popup>();
    // Moves on only from Showing, so a popup already being hidden is not put back to Shown. The
    // null check covers a popup that is gone by then.
    auto shown = [self] {
        if (Popup* p = self.get(); p && p->state_ == State::Showing) p->state_ = State::Shown;
    };
    UIAnimation* fade = UIAnimation::Alpha(CG(), 0, 1, animDuration);
    fade->startOnFirstFrame = true;
    if (animType == AnimType::Fade) {
        fade->style = UIAnimation::Style::Linear;
        showFinished_.set(*fade, shown);
        fade->Play();
    } else {
        fade->style = UIAnimation::Style::EaseOut;
        fade->Play();
        engine::Object& container = Container();
        UIAnimation* zoomX = UIAnimation::ScaleX(container, 0, 1, animDuration);
        UIAnimation* zoomY = UIAnimation::ScaleY(container, 0, 1, animDuration);
        for (UIAnimation* zoom : {zoomX, zoomY}) {
            zoom->style = UIAnimation::Style::Custom;
            zoom->animationCurve = animCurve;
            zoom->startOnFirstFrame = true;
        }
        // The fade and both zooms share animDuration, so the end of zoomY stands for all three.
        showFinished_.set(*zoomY, shown);
        zoomX->Play();
        zoomY->Play();
    }
    OnShowing(inData);
    return true;
}

void Popup::Hide(bool cancelled) {
    // Both flags are handled before the other overload checks state_, so even a call on a Hidden
    // popup resets them.
    if (core::GameInfo::InternetYokPopUpAcik_boyama()) core::GameInfo::InternetYokPopUpAcik_boyama() = false;
    if (isRewardGrantedPopUp) core::GameInfo::OdulHakedildi() = false;
    Hide(cancelled, {});
}

void Popup::HideWithAction(const std::string& action) { Hide(false, {std::any(action)}); }

void Popup::Hide(bool cancelled, std::vector<std::any> outData) {
    if (state_ == State::Hidden || state_ == State::Hidding) return;
    if (state_ == State::Showing) {
        // The show animation stops where it is; the fade out starts from full opacity.
        showFinished_.clear();
        UIAnimation::DestroyAllAnimations(object());
        // The zoom runs on the container, so that object's animations are ended too. With
        // animContainer unset, Container() was the popup's own object, which the line above
        // covers.
        if (engine::Object* container = animContainer.get()) UIAnimation::DestroyAllAnimations(*container);
    }
    // Set before the callback runs, so a Hide called from inside it returns at the check above
    // instead of starting a second fade.
    state_ = State::Hidding;
    // Called once: a callback that shows the popup again gets a fresh one.
    if (PopupClosed closed = std::exchange(callback_, nullptr)) closed(cancelled, outData);

    UIAnimation* fade = UIAnimation::Alpha(CG(), 1, 0, animDuration);
    fade->style = UIAnimation::Style::EaseOut;
    fade->startOnFirstFrame = true;
    auto self = ref<Popup>();
    hideFinished_.set(*fade, [self] {
        Popup* p = self.get();
        if (!p || p->state_ != State::Hidding) return;
        // Until this point Show answers false. The object is switched off only now, because the
        // fade needs it active.
        p->state_ = State::Hidden;
        p->object().setActive(false);
    });
    fade->Play();
    OnHiding(cancelled);
}

void Popup::OnHiding(bool cancelled) {
    (void)cancelled;
    if (PopupManager::Exists()) PopupManager::Instance()->OnPopupHiding(*this);
}

}  // namespace Quillon
