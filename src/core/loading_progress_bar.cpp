/*
 * Runs the loading bar: awake() finds the slider and particles, start() settles the ad and the
 * target, and update() fills the bar until leave() loads the next scene. An interstitial reported
 * through GameInfo cuts the filling short.
 */
#include "core/loading_progress_bar.h"

#include "core/game_info.h"
#include "core/progress_fill.h"
#include "engine/log.h"
#include "engine/object.h"

namespace core {

void ProgressBar::visitFields(engine::FieldVisitor& v) { v.field("FillSpeed", FillSpeed); }

void ProgressBar::awake() {
    if (auto* own = object().getComponent<engine::Slider>()) slider = own->ref<engine::Slider>();
    else engine::log::error("ProgressBar on '{}' has no Slider on its object", object().path());
    if (engine::Object* p = engine::Runtime::current().find(kParticlesObject))
        if (auto* effect = p->getComponent<engine::ParticleEffect>())
            particleSys = effect->ref<engine::ParticleEffect>();
}

void ProgressBar::start() {
    // Counted even when no interstitial is requested below.
    GameInfo::GecisReklamGosterimAdedi() += 1;
    if (GameInfo::ilkAcilisReklamiGosterildi())
        GameInfo::ilkAcilisReklamiGosterildi() = false;  // the intro's ad counts as this one
    else if (GameInfo::internetVar()) GameInfo::ShowInterstitial();
    GameInfo::PrintFrameRate("ProgressBar-Start");
    // The target is relative to the slider's starting value: from 0 it is 0.75, reached in about
    // 1.5 s at 0.5 per second.
    targetProgress = (slider ? slider->value() : 0) + 0.75f;
}

void ProgressBar::update() {
    auto& rt = engine::Runtime::current();
    // Checked before the slider, so this exit works without one.
    if (GameInfo::gecisReklamGosteriliyor()) {
        // The interstitial may have left the game paused.
        if (rt.time().timeScale == 0) rt.time().timeScale = 1;
        leave();
    }
    engine::Slider* bar = slider.get();
    if (!bar) return;
    if (!barReached(*bar, targetProgress)) advanceBar(*bar, FillSpeed, particleSys.get());
    else leave();
}

void ProgressBar::leave() {
    stopParticles(particleSys.get());
    engine::Runtime::current().loadScene(kNextScene);
}

}  // namespace core
