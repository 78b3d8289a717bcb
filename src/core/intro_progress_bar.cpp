/*
 * Drives the launch overlay frame by frame. Each update first checks for a full bar, which closes
 * the overlay, then advances it and decides whether to speed up, wait for an ad or count frames
 * after showing one. GameInfo::uygulamaIlkAcilis carries the outcome to later visits.
 */
#include "core/intro_progress_bar.h"

#include "core/game_info.h"
#include "core/progress_fill.h"
#include "engine/log.h"

namespace core {

void IntroProgressBar::visitFields(engine::FieldVisitor& v) {
    v.field("slider", slider);
    v.field("forAppOpenAd", forAppOpenAd);
    v.field("introPanel", introPanel);
    v.field("targetProgress", targetProgress);
    v.field("FillSpeed", FillSpeed);
    v.field("particleSys", particleSys);
    v.field("controlValue1", controlValue1);
    v.field("counter", counter);
}

void IntroProgressBar::start() {
    if (!slider) engine::log::error("IntroProgressBar on '{}' has no slider; the intro cannot finish", object().path());
}

void IntroProgressBar::update() {
    engine::Slider* bar = slider.get();
    if (!bar) return;
    if (barReached(*bar, targetProgress)) {
        stopParticles(particleSys.get());
        EnableGameVariables();
        return;
    }
    advanceBar(*bar, FillSpeed, particleSys.get());

    if (!GameInfo::uygulamaIlkAcilis()) {  // the intro already ran in this process
        FillSpeed *= kSpeedUp;
        return;
    }
    if (controlValue1) {
        const auto& ads = GameInfo::reklamManager();
        if (ads && ads->Is_OpenAdAvailable()) {
            // Cleared first, so the ad is requested once and later frames take the counting path
            // below.
            controlValue1 = false;
            ShowFirstOpenAd();
            GameInfo::ilkAcilisReklamiGosterildi() = true;
        }
        return;  // otherwise keep filling: the ad may still come before the bar is full
    }
    // The speed grows from 0.2 to 2, 20 and so on; the overlay closes when the bar fills or at the
    // 21st counted frame, whichever comes first.
    counter += 1;
    FillSpeed *= kSpeedUp;
    if (counter >= kFramesAfterAd) {
        counter = 0;
        EnableGameVariables();
    }
}

// The listener's host is activated before the ad is requested.
void IntroProgressBar::ShowFirstOpenAd() {
    if (engine::Object* o = forAppOpenAd.get()) o->setActive(true);
    GameInfo::Show_AppOpenAd();
}

void IntroProgressBar::EnableGameVariables() {
    GameInfo::uygulamaIlkAcilis() = false;
    if (engine::Object* panel = introPanel.get()) panel->setActive(false);
    object().setActive(false);
}

}  // namespace core
