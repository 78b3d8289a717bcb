// Popup: a panel of the coloring book shown above the screens. It fades in
// (or fades in while its container zooms up from nothing), reports how it was
// closed to the callback it was shown with, and fades out.
//
//   popup->Show({std::any(levelId)}, [](bool cancelled, const std::vector<std::any>& outData) { ... });
//   popup->HideWithAction("play");        // not cancelled, outData = {"play"}
//   popup->Hide(true);                    // cancelled (a close button, the back key)
//
//   { "type": "framework.Popup", "animType": "Zoom", "animDuration": 0.3,
//     "animCurve": [0, 0, 0, 3, 1, 1, 0, 0], "animContainer": {"ref": "./Panel"}, "canAndroidBackClosePopup": true }
//
// Usually opened through PopupManager::Show(id, ...), which keeps the stack
// of open popups. States: Hidden -> Show -> Showing -> (animation ends) ->
// Shown; Showing or Shown -> Hide -> Hidding -> (fade ends) -> Hidden, when
// the object is switched off. Show works only from Hidden and Hide does
// nothing from Hidden or Hidding. The callback is called once, when hiding
// begins; OnHiding follows right after, so a popup that is fading out no
// longer counts as open. Subclasses override Initialize, OnShowing and
// OnHiding (calling the base form of OnHiding).
//
// Data passed in and out is untyped (std::any); what a popup expects is
// between it and its callers.
#pragma once
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animation_curve.h"
#include "engine/handle.h"
#include "framework/animation/ui_base_behaviour.h"
#include "framework/widgets/animation_finish_action.h"

namespace Quillon {

class Popup : public UIBaseBehaviour {
public:
    enum class AnimType { Fade = 0, Zoom = 1 };
    enum class State { Shown = 0, Hidden = 1, Showing = 2, Hidding = 3 };
    using PopupClosed = std::function<void(bool cancelled, const std::vector<std::any>& outData)>;

    bool isRewardGrantedPopUp = false;  // closing it clears GameInfo::OdulHakedildi
    bool canAndroidBackClosePopup = true;
    float animDuration = 0.3f;
    AnimType animType = AnimType::Fade;
    engine::AnimationCurve animCurve = engine::AnimationCurve::linear(0, 0, 1, 1);  // the zoom's easing
    engine::Ref<engine::Object> animContainer;  // the part that zooms (the popup itself when unset)

    bool CanAndroidBackClosePopup() const { return canAndroidBackClosePopup; }
    // Where the popup is in its show/hide cycle; only Show, Hide and the
    // animations they start move it on.
    State state() const { return state_; }
    // What the popup was shown with, until hiding begins and calls it.
    const PopupClosed& callback() const { return callback_; }

    void Show() { Show({}, {}); }
    // False, changing nothing, unless the popup is Hidden.
    bool Show(std::vector<std::any> inData, PopupClosed popupClosed);
    // Clears the no-internet flag and, for a reward popup, the reward flag; then hides.
    void Hide(bool cancelled);
    void Hide(bool cancelled, std::vector<std::any> outData);
    // Hides, not cancelled, with outData = {action}.
    void HideWithAction(const std::string& action);

    // Called by the popup manager for each of its popups when it is created:
    // switched off, transparent, Hidden.
    virtual void Initialize();
    virtual void OnShowing(const std::vector<std::any>& inData) { (void)inData; }
    // The base form takes the popup off the popup manager's open list.
    virtual void OnHiding(bool cancelled);

    void visitFields(engine::FieldVisitor& v) override;

private:
    engine::Object& Container();

    State state_ = State::Hidden;
    PopupClosed callback_;
    AnimationFinishAction showFinished_;
    AnimationFinishAction hideFinished_;
};

}  // namespace Quillon
