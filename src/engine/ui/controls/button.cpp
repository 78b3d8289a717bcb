/*
 * Turns pointer events into a button state, fades a tint towards that state's colour and reports
 * clicks. Pointer handlers only record which pointers are down; update() derives the state anew
 * each time through currentState() and moves the tint, so a change in a CanvasGroup above shows
 * without any notification. GraphicTint holds the graphic's own colour, which comes back when the
 * button is disabled or its transition is switched off.
 */
#include "engine/ui/controls/button.h"

#include <nlohmann/json.hpp>

#include "engine/enum_field.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/ui/canvas_group.h"

namespace engine {
namespace {

constexpr EnumName<Button::Transition> kTransitions[] = {{Button::Transition::None, "None"},
                                                         {Button::Transition::ColorTint, "ColorTint"}};

const char* stateName(Button::State s) {
    switch (s) {
        case Button::State::Normal: return "normal";
        case Button::State::Pressed: return "pressed";
        case Button::State::Disabled: return "disabled";
    }
    return "";
}

Color lerpColor(Color a, Color b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

}  // namespace

void Button::visitFields(FieldVisitor& v) {
    v.field("interactable", interactable);
    enumField(v, "transition", transition, kTransitions);
    v.field("targetGraphic", targetGraphic);
    v.field("normalColor", normalColor);
    v.field("pressedColor", pressedColor);
    v.field("disabledColor", disabledColor);
    v.field("colorMultiplier", colorMultiplier);
    v.field("fadeDuration", fadeDuration);
    v.field("onClick", onClickCalls);
}

void Button::describe(nlohmann::json& out) const {
    out["button"] = {{"interactable", isInteractable()}, {"state", stateName(currentState())}};
}

bool Button::isInteractable() const {
    return interactable && objectPtr() && CanvasGroup::effectiveInteractable(object());
}

Button::State Button::currentState() const {
    if (!isInteractable()) return State::Disabled;
    // Pointers are tracked by id, so with two fingers down the button stays pressed until both are
    // lifted.
    if (!pressingPointers_.empty()) return State::Pressed;
    return State::Normal;
}

Graphic* Button::graphic() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return objectPtr() ? object().getComponent<Graphic>() : nullptr;
}

Color Button::colorFor(State s) const {
    Color c = normalColor;
    switch (s) {
        case State::Normal: c = normalColor; break;
        case State::Pressed: c = pressedColor; break;
        case State::Disabled: c = disabledColor; break;
    }
    // Each channel is capped at 1, alpha included: with a multiplier of 2, 0.78 becomes 1 and an
    // alpha of 0.4 becomes 0.8.
    return {std::min(c.r * colorMultiplier, 1.f), std::min(c.g * colorMultiplier, 1.f),
            std::min(c.b * colorMultiplier, 1.f), std::min(c.a * colorMultiplier, 1.f)};
}

void Button::onEnable() { applyTint(true); }

void Button::onDisable() {
    // A pointer held at this moment is forgotten, so the button does not come back pressed when
    // enabled again.
    pressingPointers_.clear();
    tint_.restore(graphic());
    tinted_ = false;
}

void Button::update() { applyTint(false); }

void Button::applyTint(bool instant) {
    Graphic* g = graphic();
    if (!g) return;
    if (transition != Transition::ColorTint) {
        if (tinted_) tint_.restore(g);
        tinted_ = false;
        return;
    }
    Color target = colorFor(currentState());
    // The first tint has no earlier colour to fade from, and a zero duration must not reach the
    // division below.
    if (!tinted_ || instant || fadeDuration <= 0) {
        shown_ = fadeFrom_ = fadeTo_ = target;
        fadeElapsed_ = fadeDuration;
    } else {
        // A change in mid-fade starts from the colour shown now, not from the old end point, which
        // avoids a jump.
        if (!(target == fadeTo_)) {
            fadeFrom_ = shown_;
            fadeTo_ = target;
            fadeElapsed_ = 0;
        }
        // With a duration of 0.1 and a frame of 0.016 s, the first step covers 0.16 of the way;
        // the cap stops the fade exactly at its target.
        fadeElapsed_ = std::min(fadeElapsed_ + Runtime::current().time().unscaledDeltaTime, fadeDuration);
        shown_ = lerpColor(fadeFrom_, fadeTo_, fadeElapsed_ / fadeDuration);
    }
    tint_.apply(*g, shown_);
    tinted_ = true;
}

void Button::onPointerDown(PointerEventData& e) {
    if (isInteractable()) pressingPointers_.insert(e.pointerId);
}

// The pointer is removed even if the button stopped being interactable during the press, or it
// would show as pressed later.
void Button::onPointerUp(PointerEventData& e) { pressingPointers_.erase(e.pointerId); }

void Button::onPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    onClick.notify();
    invokeAll(onClickCalls);
}

}  // namespace engine
