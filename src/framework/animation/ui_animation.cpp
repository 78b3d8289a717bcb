/*
 * Moves one property of a UI element from a start to an end value, frame by frame. A factory or a
 * scene sets up the component; Play() finds the target, takes the start value and reaches begin()
 * directly or after a delay. update() then advances elapsedTime and writes the eased value through
 * applyAt(), and finishRun() ends, repeats or reverses the run when the time is up. isDestroyed_
 * marks an animation that is on its way out but may still be attached until the end of the frame;
 * Play() and the lookups pass over it.
 */
#include "framework/animation/ui_animation.h"

#include <algorithm>
#include <utility>

#include "engine/enum_field.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace Quillon {

namespace {

// A scene's "animationType" is written with these names, so renaming one breaks the scenes that
// use it. nameOf() searches by value, so the order of the table does not matter.
constexpr engine::EnumName<UIAnimation::Type> kTypes[] = {
    {UIAnimation::Type::PositionX, "PositionX"}, {UIAnimation::Type::PositionY, "PositionY"},
    {UIAnimation::Type::ScaleX, "ScaleX"},       {UIAnimation::Type::ScaleY, "ScaleY"},
    {UIAnimation::Type::RotationZ, "RotationZ"}, {UIAnimation::Type::Width, "Width"},
    {UIAnimation::Type::Height, "Height"},       {UIAnimation::Type::Color, "Color"},
    {UIAnimation::Type::Alpha, "Alpha"}};
constexpr engine::EnumName<UIAnimation::LoopType> kLoopTypes[] = {{UIAnimation::LoopType::None, "None"},
                                                                  {UIAnimation::LoopType::Repeat, "Repeat"},
                                                                  {UIAnimation::LoopType::Reverse, "Reverse"}};
constexpr engine::EnumName<UIAnimation::Style> kStyles[] = {{UIAnimation::Style::Linear, "Linear"},
                                                            {UIAnimation::Style::EaseIn, "EaseIn"},
                                                            {UIAnimation::Style::EaseOut, "EaseOut"},
                                                            {UIAnimation::Style::Custom, "Custom"}};

const char* nameOf(UIAnimation::Type type) {
    for (auto& n : kTypes)
        if (n.value == type) return n.name;
    return "?";
}

// Clamps t, unlike the numeric branch of applyAt(): a custom curve that reaches 1.2 gives exactly
// the end colour. Alpha is blended like the other channels, which is how SwapText() fades.
engine::Color lerpColor(const engine::Color& a, const engine::Color& b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    return {engine::lerp(a.r, b.r, t), engine::lerp(a.g, b.g, t), engine::lerp(a.b, b.b, t), engine::lerp(a.a, b.a, t)};
}

}  // namespace

void UIAnimation::visitFields(engine::FieldVisitor& v) {
    v.field("id", id);
    // "type" of a scene's component entry names the component itself.
    engine::enumField(v, "animationType", type, kTypes);
    engine::enumField(v, "loopType", loopType, kLoopTypes);
    engine::enumField(v, "style", style, kStyles);
    v.field("duration", duration);
    v.field("startDelay", startDelay);
    v.field("startOnFirstFrame", startOnFirstFrame);
    v.field("useCurrentFrom", useCurrentFrom);
    v.field("playOnStart", playOnStart);
    engine::curveField(v, "animationCurve", animationCurve);
    // A value set here does not last: begin() zeroes it before update() first reads it.
    v.field("elapsedTime", elapsedTime);
    v.field("fromValue", fromValue);
    v.field("toValue", toValue);
    v.field("fromColor", fromColor);
    v.field("toColor", toColor);
    v.field("destroyOnFinish", destroyOnFinish);
}

void UIAnimation::start() {
    if (playOnStart) Play();
}

void UIAnimation::onDestroy() {
    isDestroyed_ = true;
    isPlaying_ = false;
}

// --- playing ---

void UIAnimation::Play() {
    if (isDestroyed_ || !objectPtr()) return;
    // Must come before the start value is read: the colour branch and currentValue() below use
    // graphic_ and group_, which findTarget() fills.
    if (!findTarget()) return;
    // A delay still pending from an earlier Play() would restart this run later.
    cancelDelay();
    if (useCurrentFrom) {
        if (type == Type::Color) fromColor = graphic_->color;
        else fromValue = currentValue();
    }
    // Writes the value for time 0 at once, even before a delay; otherwise the element keeps its
    // look until the first update() after begin(). With a duration of 0 this already writes the
    // end value.
    if (startOnFirstFrame) applyAt(0);
    if (startDelay > 0) delay_ = startRoutine(delayedBegin(startDelay));
    else begin();
}

void UIAnimation::Stop() {
    isPlaying_ = false;
    cancelDelay();
}

// Each run counts from 0, so time past the end of a loop's round is dropped: a 0.5 second round
// that ends at 0.52 does not pass on the 0.02.
void UIAnimation::begin() {
    isPlaying_ = true;
    elapsedTime = 0;
}

engine::Routine UIAnimation::delayedBegin(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    // The wait is over, so the handle is forgotten and a later cancelDelay() finds nothing to
    // stop.
    delay_ = {};
    begin();
}

void UIAnimation::cancelDelay() {
    if (delay_) stopRoutine(delay_);
    delay_ = {};
}

void UIAnimation::update() {
    if (!isPlaying_ || isDestroyed_) return;
    elapsedTime += engine::Runtime::current().time().deltaTime;
    // The value is written before the end is tested, so the last frame lands on the end point:
    // with duration 0.5 and elapsedTime 0.6, applyAt() uses 0.5, t is 1, and finishRun() follows.
    if (!applyAt(elapsedTime)) {
        // The graphic or group went away mid-run: end quietly.
        isPlaying_ = false;
        // Only Color and Alpha can lose their target; for the rectangle types applyAt() returns
        // true.
        logMissingTarget(type == Type::Color ? "Graphic" : "CanvasGroup");
        return;
    }
    if (elapsedTime >= duration) finishRun();
}

// Loops go back through Play(), so each round finds the target again and waits for startDelay
// again. Only a run without a loop notifies the listeners and can remove the animation.
void UIAnimation::finishRun() {
    isPlaying_ = false;
    switch (loopType) {
        case LoopType::None: {
            engine::Object& element = object();
            // Marked before the listeners run, so a factory called from a listener does not pick
            // this ending animation again. SwapText() needs this: its listener starts the fade-in
            // on the same label and must not be handed the fade-out, which still carries that
            // listener.
            if (destroyOnFinish) markDestroyed();
            OnAnimationFinished.notify(element);
            break;
        }
        case LoopType::Repeat: Play(); break;
        case LoopType::Reverse:
            // Play() must keep the swapped start and not read one from the element. A run from 0
            // to 10 is followed by one from 10 to 0, then by 0 to 10 again.
            useCurrentFrom = false;
            std::swap(fromValue, toValue);
            std::swap(fromColor, toColor);
            Play();
            break;
    }
}

void UIAnimation::markDestroyed() {
    isDestroyed_ = true;
    isPlaying_ = false;
    cancelDelay();
    // Removed at the end of the frame, so callers in this frame still see a valid object.
    if (auto* rt = engine::Runtime::currentOrNull()) rt->destroy(*this);
}

// --- target and values ---

bool UIAnimation::findTarget() {
    // Looked up afresh on each Play(), so a graphic or group added or replaced since the last run
    // is found.
    graphic_.reset();
    group_.reset();
    switch (type) {
        case Type::Color:
            if (auto* g = object().getComponent<engine::Graphic>()) graphic_ = g->ref<engine::Graphic>();
            else {
                logMissingTarget("Graphic");
                return false;
            }
            break;
        case Type::Alpha:
            if (auto* cg = object().getComponent<engine::CanvasGroup>()) group_ = cg->ref<engine::CanvasGroup>();
            else {
                logMissingTarget("CanvasGroup");
                return false;
            }
            break;
        default: break;  // every element has its rectangle
    }
    return true;
}

void UIAnimation::logMissingTarget(const char* kind) const {
    engine::log::error("[UIAnimation] Cannot play the {} animation of '{}': the object has no {} component.",
                       nameOf(type), objectPtr() ? object().name() : std::string("?"), kind);
}

float UIAnimation::ease(float t) const {
    switch (style) {
        case Style::Linear: return t;
        case Style::EaseIn: return engine::easeInCubic(t);
        case Style::EaseOut: return engine::easeOutCubic(t);
        case Style::Custom: return animationCurve.evaluate(t);
    }
    return t;
}

// Alpha depends on group_, which is empty until findTarget() has run; before that the result is
// fromValue. The rectangle types need no lookup, so prepareFromCurrent() can call this ahead of
// Play().
float UIAnimation::currentValue() const {
    const engine::RectTransform& r = object().rect();
    switch (type) {
        case Type::PositionX: return r.anchoredPosition.x;
        case Type::PositionY: return r.anchoredPosition.y;
        case Type::ScaleX: return r.localScale.x;
        case Type::ScaleY: return r.localScale.y;
        case Type::RotationZ: return r.rotation;
        case Type::Width: return r.sizeDelta.x;
        case Type::Height: return r.sizeDelta.y;
        case Type::Alpha: return group_ ? group_->alpha : fromValue;
        case Type::Color: break;
    }
    return fromValue;
}

bool UIAnimation::applyAt(float time) {
    // A duration of 0 or less counts as finished, which also avoids dividing by zero. With
    // duration 2 and time 0.5, t is 0.25; from 10 to 30 with Linear easing that gives 15.
    float t = duration > 0 ? std::min(time, duration) / duration : 1.f;
    t = ease(t);
    if (type == Type::Color) {
        engine::Graphic* g = graphic_.get();
        if (!g) return false;
        g->color = lerpColor(fromColor, toColor, t);
        return true;
    }
    // Numeric values are not clamped: a custom curve may overshoot.
    float value = fromValue + (toValue - fromValue) * t;
    engine::RectTransform& r = object().rect();
    switch (type) {
        case Type::PositionX: r.anchoredPosition.x = value; break;
        case Type::PositionY: r.anchoredPosition.y = value; break;
        case Type::ScaleX: r.localScale.x = value; break;
        case Type::ScaleY: r.localScale.y = value; break;
        case Type::RotationZ: r.rotation = value; break;
        case Type::Width: r.sizeDelta.x = value; break;
        case Type::Height: r.sizeDelta.y = value; break;
        case Type::Alpha: {
            engine::CanvasGroup* cg = group_.get();
            if (!cg) return false;
            cg->alpha = value;
            break;
        }
        case Type::Color: break;
    }
    return true;
}

// --- factories ---

UIAnimation* UIAnimation::prepare(engine::Object& element, Type type, float from, float to, float duration,
                                  bool useCurrent) {
    // Reusing a live animation avoids two of them writing the same property in each frame. It is
    // not stopped here: one that is already running keeps its clock until Play() restarts it.
    UIAnimation* a = GetAnimation(element, type);
    if (!a) {
        a = element.addComponent<UIAnimation>();
        a->type = type;
    }
    a->duration = duration;
    a->fromValue = from;
    a->toValue = to;
    a->useCurrentFrom = useCurrent;
    a->destroyOnFinish = true;
    return a;
}

UIAnimation* UIAnimation::prepareColor(engine::Graphic& graphic, engine::Color from, engine::Color to, float duration,
                                       bool useCurrent) {
    // The numeric ends are 0 because a Color run reads only fromColor and toColor.
    UIAnimation* a = prepare(graphic.object(), Type::Color, 0, 0, duration, useCurrent);
    a->fromColor = from;
    a->toColor = to;
    return a;
}

UIAnimation* UIAnimation::prepareFromCurrent(engine::Object& element, Type type, float to, float duration) {
    UIAnimation* a = prepare(element, type, 0, to, duration, true);
    // Play() reads the start again because useCurrentFrom is set, so the run begins where the
    // element is at that moment, not where it was when the factory was called.
    a->fromValue = a->currentValue();
    return a;
}

UIAnimation* UIAnimation::PositionX(engine::Object& e, float from, float to, float d) {
    return prepare(e, Type::PositionX, from, to, d, false);
}
UIAnimation* UIAnimation::PositionX(engine::Object& e, float to, float d) {
    return prepareFromCurrent(e, Type::PositionX, to, d);
}
UIAnimation* UIAnimation::PositionY(engine::Object& e, float from, float to, float d) {
    return prepare(e, Type::PositionY, from, to, d, false);
}
UIAnimation* UIAnimation::PositionY(engine::Object& e, float to, float d) {
    return prepareFromCurrent(e, Type::PositionY, to, d);
}
UIAnimation* UIAnimation::ScaleX(engine::Object& e, float from, float to, float d) {
    return prepare(e, Type::ScaleX, from, to, d, false);
}
UIAnimation* UIAnimation::ScaleX(engine::Object& e, float to, float d) {
    return prepareFromCurrent(e, Type::ScaleX, to, d);
}
UIAnimation* UIAnimation::ScaleY(engine::Object& e, float from, float to, float d) {
    return prepare(e, Type::ScaleY, from, to, d, false);
}
UIAnimation* UIAnimation::ScaleY(engine::Object& e, float to, float d) {
    return prepareFromCurrent(e, Type::ScaleY, to, d);
}
UIAnimation* UIAnimation::RotationZ(engine::Object& e, float from, float to, float d) {
    return prepare(e, Type::RotationZ, from, to, d, false);
}
UIAnimation* UIAnimation::RotationZ(engine::Object& e, float to, float d) {
    return prepareFromCurrent(e, Type::RotationZ, to, d);
}
UIAnimation* UIAnimation::Width(engine::Object& e, float from, float to, float d) {
    return prepare(e, Type::Width, from, to, d, false);
}
UIAnimation* UIAnimation::Width(engine::Object& e, float to, float d) {
    return prepareFromCurrent(e, Type::Width, to, d);
}
UIAnimation* UIAnimation::Height(engine::Object& e, float from, float to, float d) {
    return prepare(e, Type::Height, from, to, d, false);
}
UIAnimation* UIAnimation::Height(engine::Object& e, float to, float d) {
    return prepareFromCurrent(e, Type::Height, to, d);
}

UIAnimation* UIAnimation::Alpha(engine::CanvasGroup& group, float from, float to, float duration) {
    return prepare(group.object(), Type::Alpha, from, to, duration, false);
}

UIAnimation* UIAnimation::Alpha(engine::CanvasGroup& group, float to, float duration) {
    // group_ is not filled before Play(), so currentValue() could not supply the opacity here; it
    // is taken from the group directly.
    return prepare(group.object(), Type::Alpha, group.alpha, to, duration, true);
}

UIAnimation* UIAnimation::Color(engine::Graphic& graphic, engine::Color from, engine::Color to, float duration) {
    return prepareColor(graphic, from, to, duration, false);
}

UIAnimation* UIAnimation::Color(engine::Graphic& graphic, engine::Color to, float duration) {
    return prepareColor(graphic, graphic.color, to, duration, true);
}

// --- lookups ---

UIAnimation* UIAnimation::GetAnimation(engine::Object& element, Type type) {
    // Removed animations can stay attached until the end of the frame. Without the filter a
    // factory could set up one that is about to go. If several have the type, the first in the
    // list is taken.
    for (UIAnimation* a : element.getComponents<UIAnimation>())
        if (!a->isDestroyed_ && a->type == type) return a;
    return nullptr;
}

std::vector<UIAnimation*> UIAnimation::GetAnimationsById(engine::Object& element, const std::string& id) {
    std::vector<UIAnimation*> out;
    for (UIAnimation* a : element.getComponents<UIAnimation>())
        if (!a->isDestroyed_ && a->id == id) out.push_back(a);
    return out;
}

void UIAnimation::PlayAllById(engine::Object& element, const std::string& id) {
    for (UIAnimation* a : GetAnimationsById(element, id)) a->Play();
}

void UIAnimation::StopAllById(engine::Object& element, const std::string& id) {
    for (UIAnimation* a : GetAnimationsById(element, id)) a->Stop();
}

void UIAnimation::DestroyAllAnimations(engine::Object& element) {
    for (UIAnimation* a : element.getComponents<UIAnimation>())
        if (!a->isDestroyed_) a->markDestroyed();
}

// --- text swap ---

void UIAnimation::SwapText(engine::Text& label, const std::string& text, float duration) {
    engine::Color shown = label.color;
    // The two colours differ only in alpha, so the text keeps its hue. The alpha the label had is
    // not kept: a half transparent label ends fully opaque.
    shown.a = 1;
    engine::Color hidden = shown;
    hidden.a = 0;
    // Each fade takes half of the time: 0.4 gives 0.2 out and 0.2 in.
    float half = duration * 0.5f;
    UIAnimation* fadeOut = Color(label, shown, hidden, half);
    fadeOut->style = Style::EaseOut;
    auto labelRef = label.ref<engine::Text>();
    // The label may be gone when the fade-out ends, so the listener holds a reference it can test.
    // The text and colours are captured by value because SwapText() has returned by then.
    fadeOut->OnAnimationFinished.add([labelRef, text, shown, hidden, half](engine::Object&) {
        engine::Text* l = labelRef.get();
        if (!l) return;
        l->text = text;
        UIAnimation* fadeIn = Color(*l, hidden, shown, half);
        fadeIn->style = Style::EaseOut;
        fadeIn->Play();
    });
    fadeOut->Play();
}

}  // namespace Quillon
