// ToggleSlider: an on/off switch drawn as a knob on a track. Setting the
// state slides the knob to the track's right (on) or left (off) end and
// blends the knob's tint and the two labels with the knob's position.
// Tapping a side switches to that side; with handleFollowsMouse the knob
// follows the finger and the side it is released on decides.
//
//   slider->OnValueChanged.add([](bool on) { ... });
//   slider->SetToggle(true, false);     // at once, no slide (also slider->SetIsOn(true))
//   slider->Toggle();                   // slides over handleAnimSpeed seconds
//
//   { "type": "framework.ToggleSlider", "handle": {"ref": "Track/Knob"}, "handleSlideArea": {"ref": "Track"},
//     "handleAnimSpeed": 0.2, "handleColorGraphic": {"ref": "Track/Knob"}, "handleOnColor": "#4CD964",
//     "onText": {"ref": "On"}, "offText": {"ref": "Off"} }
//
// The slider's own object takes the presses (give it a graphic that covers
// the switch); the knob carries a ToggleSliderHandle. Knob positions are its
// x relative to the track's centre (the knob's anchor). OnValueChanged fires
// on every SetToggle, also when the state stays the same.
#pragma once
#include "engine/fields.h"
#include "engine/handle.h"
#include "engine/ui/events/pointer_handlers.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "framework/animation/ui_base_behaviour.h"
#include "framework/widgets/animation_finish_action.h"
#include "platform/support/listener_list.h"

namespace Quillon {

class ToggleSlider : public UIBaseBehaviour,
                     public engine::PointerDownHandler,
                     public engine::DragHandler,
                     public engine::PointerUpHandler {
public:
    bool defaultIsOn = true;
    engine::Ref<engine::Object> handle;
    engine::Ref<engine::Object> handleSlideArea;
    float handleAnimSpeed = 0.2f;  // seconds of the knob's slide; 0 or less: no slide
    bool handleFollowsMouse = false;
    engine::ComponentRef<engine::Graphic> handleColorGraphic;
    engine::Color handleOnColor = engine::Color::white();
    engine::Color handleOffColor = engine::Color::white();
    engine::ComponentRef<engine::Text> onText;
    engine::ComponentRef<engine::Text> offText;

    bool isHandleMoving = false;     // a finger is down on the slider
    bool isHandleAnimating = false;  // the knob is sliding to its end

    platform::ListenerList<bool> OnValueChanged;

    bool IsOn() const { return isOn_; }
    // Writing the state places the knob at its end at once and fires
    // OnValueChanged, as SetToggle(on, false) does.
    void SetIsOn(bool on) { SetToggle(on, false); }
    void SetToggle(bool on, bool animate);
    void Toggle() { SetToggle(!isOn_, true); }

    void visitFields(engine::FieldVisitor& v) override;
    void awake() override;
    // After the frame's updates, so the colours match where the knob is now.
    void lateUpdate() override;
    void onPointerDown(engine::PointerEventData& e) override;
    void onDrag(engine::PointerEventData& e) override;
    void onPointerUp(engine::PointerEventData& e) override;

private:
    float TrackWidth() const;
    // Knob tint and label opacity for a position t from 0 (off) to 1 (on).
    void SetColors(float t);
    void HandlePosition(engine::Vec2 screenPosition, bool ended);
    void PlaceHandle(float x);
    void StopSlide();

    bool isOn_ = false;
    AnimationFinishAction slideFinished_;
};

}  // namespace Quillon
