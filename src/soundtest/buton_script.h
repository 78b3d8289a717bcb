// ButonScript: one arrow of the play screen. The scene binds the arrow's
// press to ButonPressed() and its release to ButonTouchUp().
//
// With long sound off (GameInfo::LongSoundOpenCloseBilgisi() == 1) a press
// plays the arrow's clip from the beginning, at once, and shows the singing
// picture and the active icon. With it on, a held arrow (pressed) starts its
// clip in the next frame and again in every frame in which it is not playing,
// so the clip repeats back to back while held. The value is read on every
// press and every frame, so the settings popup takes effect at once.
//
// A release never stops the clip. Pressing another arrow lets go of the
// previous one (GameInfo::LastTouched()) but leaves its active icon shown;
// releasing the newer arrow then gives the first arrow in `siblings` whose
// active icon is still shown its press back.
//
// Scene fields: siblings, butonNumber (1 to 4: the panel's audio source
// butonNumber - 1), oklarPanel, butonImage, butonImage_1, butonImage_2,
// butonImage_3, animationImage, butonIkonIdle, butonIkonActive, pressed.
#pragma once
#include <vector>

#include "engine/behaviour.h"
#include "engine/fields.h"
#include "soundtest/oklar_panel.h"

namespace soundtest {

class ButonScript : public engine::Behaviour {
public:
    std::vector<engine::ComponentRef<ButonScript>> siblings;
    int butonNumber = 0;
    engine::ComponentRef<OklarPanel> oklarPanel;
    engine::Ref<engine::Object> butonImage;
    engine::Ref<engine::Object> butonImage_1;
    engine::Ref<engine::Object> butonImage_2;
    engine::Ref<engine::Object> butonImage_3;
    engine::Ref<engine::Object> animationImage;
    engine::Ref<engine::Object> butonIkonIdle;
    engine::Ref<engine::Object> butonIkonActive;
    bool pressed = false;

    void visitFields(engine::FieldVisitor& v) override;
    void update() override;

    void ButonPressed();
    void ButonTouchUp();
    // Lets go of this arrow when another is pressed: animated picture back,
    // singing picture hidden; the active icon stays.
    void ButonTouchUp2();
    void ButonTouchDown();
    void ButonTouchUpInternal();

private:
    engine::AudioSource* source() const;
    void showSinging();
};

}  // namespace soundtest
