/*
 * Keeps an on/off state and shows it through a knob's position, a tint and two label opacities.
 * SetToggle is where the state changes: it notifies the listeners, then either slides the knob or
 * places it at once. Pointer events go through HandlePosition, which turns a screen position into
 * a track position and then moves the knob or picks a side. While a finger is down or a slide
 * runs, lateUpdate derives the colours from the knob's current position.
 */
#include "framework/widgets/toggle_slider.h"

#include <algorithm>

#include "engine/object.h"

namespace Quillon {

void ToggleSlider::visitFields(engine::FieldVisitor& v) {
    v.field("defaultIsOn", defaultIsOn);
    v.field("handle", handle);
    v.field("handleSlideArea", handleSlideArea);
    v.field("handleAnimSpeed", handleAnimSpeed);
    v.field("handleFollowsMouse", handleFollowsMouse);
    v.field("handleColorGraphic", handleColorGraphic);
    v.field("handleOnColor", handleOnColor);
    v.field("handleOffColor", handleOffColor);
    v.field("onText", onText);
    v.field("offText", offText);
}

void ToggleSlider::awake() {
    // Touch positions reach the track through the canvas above it
    // (Object::screenToLocal), so there is no camera to look up here.
    SetToggle(defaultIsOn, false);
    SetColors(isOn_ ? 1.f : 0.f);
}

float ToggleSlider::TrackWidth() const {
    engine::Object* area = handleSlideArea.get();
    return area ? area->size().x : 0.f;
}

void ToggleSlider::SetToggle(bool on, bool animate) {
    isOn_ = on;
    // Listeners run before the knob moves, but IsOn already gives them the new state.
    OnValueChanged.notify(on);
    // Positions count from the track's centre: a track 200 wide puts the knob at 100 for on and
    // -100 for off.
    const float targetX = TrackWidth() * (on ? 0.5f : -0.5f);
    engine::Object* knob = handle.get();
    if (animate && handleAnimSpeed > 0 && knob) {
        UIAnimation* slide = UIAnimation::PositionX(*knob, targetX, handleAnimSpeed);
        slide->style = UIAnimation::Style::EaseOut;
        isHandleAnimating = true;
        // The handler looks the slider up again when the slide ends, so it does nothing if the
        // slider is gone by then.
        auto self = ref<ToggleSlider>();
        slideFinished_.set(*slide, [self, on] {
            if (ToggleSlider* s = self.get()) {
                s->isHandleAnimating = false;
                s->SetColors(on ? 1.f : 0.f);
            }
        });
        slide->Play();
        return;
    }
    // A slide still running would carry the knob back to the other end.
    StopSlide();
    if (knob) knob->rect().anchoredPosition = {targetX, 0};
    SetColors(on ? 1.f : 0.f);
}

void ToggleSlider::StopSlide() {
    // The handler goes first, so stopping the slide cannot run its finish action.
    slideFinished_.clear();
    isHandleAnimating = false;
    if (engine::Object* knob = handle.get())
        if (UIAnimation* slide = UIAnimation::GetAnimation(*knob, UIAnimation::Type::PositionX)) slide->Stop();
}

void ToggleSlider::SetColors(float t) {
    t = std::clamp(t, 0.f, 1.f);
    if (engine::Graphic* g = handleColorGraphic.get()) {
        const engine::Color& a = handleOffColor;
        const engine::Color& b = handleOnColor;
        // A linear blend per channel: from 0.2 (off) to 1.0 (on), t = 0.25 gives 0.4. The labels
        // then get opacities 0.25 and 0.75.
        g->color = {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    if (engine::Text* label = onText.get()) label->color.a = t;
    if (engine::Text* label = offText.get()) label->color.a = 1 - t;
}

void ToggleSlider::lateUpdate() {
    if (!isHandleMoving && !isHandleAnimating) return;
    const engine::Object* knob = handle.get();
    const float width = TrackWidth();
    if (!knob || width <= 0) return;
    // Maps the track's left end to 0 and its right end to 1: x = 50 on a width of 200 gives 0.75.
    // The width check above prevents a division by zero.
    SetColors((knob->rect().anchoredPosition.x + width / 2) / width);
}

void ToggleSlider::onPointerDown(engine::PointerEventData& e) {
    isHandleMoving = true;
    // Without handleFollowsMouse the press itself switches, and a release on the same side then
    // changes nothing.
    HandlePosition(e.position, false);
}

void ToggleSlider::onDrag(engine::PointerEventData& e) { HandlePosition(e.position, false); }

void ToggleSlider::onPointerUp(engine::PointerEventData& e) {
    isHandleMoving = false;
    HandlePosition(e.position, true);
}

void ToggleSlider::HandlePosition(engine::Vec2 screenPosition, bool ended) {
    engine::Object* area = handleSlideArea.get();
    if (!area) return;
    engine::Vec2 local;
    if (!area->screenToLocal(screenPosition, local)) return;
    const float half = TrackWidth() / 2;
    // A finger beyond the track counts as at its end: 130 becomes 100 on a width of 200. The exact
    // centre, 0, belongs to the off side below.
    const float x = std::clamp(local.x, -half, half);
    if (!ended && handleFollowsMouse) {
        PlaceHandle(x);
        return;
    }
    // The side decides; released on the side it already has, the knob stays where it is.
    if (x > 0 && !isOn_) SetToggle(true, true);
    else if (x <= 0 && isOn_) SetToggle(false, true);
}

void ToggleSlider::PlaceHandle(float x) {
    if (engine::Object* knob = handle.get()) knob->rect().anchoredPosition = {x, 0};
}

}  // namespace Quillon
