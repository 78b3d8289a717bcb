/*
 * Runs one arrow's presses, sound and pictures. ButonPressed either plays at once or leaves
 * `pressed` set for update to act on, depending on the long sound setting. GameInfo::LastTouched()
 * is shared by the arrows, so a new press can let go of the one before it, and ButonTouchUp
 * searches `siblings` to hand a press back.
 */
#include "soundtest/buton_script.h"

#include "core/game_info.h"
#include "core/visibility.h"
#include "engine/log.h"

namespace soundtest {
namespace {

using core::GameInfo;
using core::isShown;
using core::setShown;

bool longSoundOff() { return GameInfo::LongSoundOpenCloseBilgisi() == 1; }

}  // namespace

void ButonScript::visitFields(engine::FieldVisitor& v) {
    v.field("siblings", siblings);
    v.field("butonNumber", butonNumber);
    v.field("oklarPanel", oklarPanel);
    v.field("butonImage", butonImage);
    v.field("butonImage_1", butonImage_1);
    v.field("butonImage_2", butonImage_2);
    v.field("butonImage_3", butonImage_3);
    v.field("animationImage", animationImage);
    v.field("butonIkonIdle", butonIkonIdle);
    v.field("butonIkonActive", butonIkonActive);
    v.field("pressed", pressed);
}

// Null without a panel, so callers check the result before playing.
engine::AudioSource* ButonScript::source() const {
    OklarPanel* panel = oklarPanel.get();
    return panel ? panel->sourceFor(butonNumber) : nullptr;
}

void ButonScript::showSinging() {
    setShown(animationImage, false);
    setShown(butonImage, true);
    setShown(butonIkonIdle, false);
    setShown(butonIkonActive, true);
}

void ButonScript::update() {
    if (longSoundOff() || !pressed) return;
    engine::AudioSource* s = source();
    if (!s || s->isPlaying()) return;
    s->play();
    showSinging();
}

void ButonScript::ButonPressed() {
    auto& last = GameInfo::LastTouched();
    // Pressing the same arrow again skips the let-go, so its pictures do not return to the idle
    // state first.
    if (ButonScript* previous = last.get(); previous && previous != this) {
        previous->ButonTouchUp2();
        previous->pressed = false;
    }
    pressed = true;
    last = ref<ButonScript>();
    if (!longSoundOff()) return;  // the next frame starts the sound
    if (engine::AudioSource* s = source()) s->play();
    else engine::log::error("arrow '{}' (butonNumber {}) has no audio source", object().path(), butonNumber);
    showSinging();
    ButonTouchDown();
}

void ButonScript::ButonTouchUp() {
    pressed = false;
    setShown(animationImage, true);
    setShown(butonImage, false);
    setShown(butonIkonIdle, true);
    setShown(butonIkonActive, false);
    // This arrow's active icon was hidden just above, so it does not pick itself if listed.
    // Example: hold A, then B; releasing B finds A's icon still shown and presses A, which becomes
    // LastTouched again. The break limits this to one arrow.
    for (auto& sibling : siblings) {
        ButonScript* other = sibling.get();
        if (!other || !isShown(other->butonIkonActive)) continue;
        other->ButonPressed();
        other->ButonTouchDown();
        break;
    }
}

void ButonScript::ButonTouchUp2() {
    pressed = false;
    setShown(animationImage, true);
    setShown(butonImage, false);
}

void ButonScript::ButonTouchDown() {
    setShown(butonImage_1, false);
    setShown(butonImage_2, false);
    setShown(butonImage_3, false);
}

void ButonScript::ButonTouchUpInternal() { setShown(butonImage, false); }

}  // namespace soundtest
