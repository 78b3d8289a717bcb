// IntroProgressBar: the launch overlay of the opening screen. Its bar fills
// at FillSpeed per second; on the first launch of the process it waits,
// at most until the bar is full (5 s with the default values), for an
// app-open ad and shows the first one that becomes available; on later
// visits it speeds up tenfold every frame and closes within a few frames.
// When it closes it clears GameInfo::uygulamaIlkAcilis() and hides the
// overlay panel and itself.
//
// Scene fields: slider, forAppOpenAd, introPanel, targetProgress (1),
// FillSpeed (0.2), particleSys, controlValue1 (true), counter (0).
#pragma once
#include "engine/animation/particle_effect.h"
#include "engine/behaviour.h"
#include "engine/fields.h"
#include "engine/ui/controls/slider.h"

namespace core {

class IntroProgressBar : public engine::Behaviour {
public:
    engine::ComponentRef<engine::Slider> slider;
    engine::Ref<engine::Object> forAppOpenAd;  // host of the app-open listener, inactive until the first ad
    engine::Ref<engine::Object> introPanel;
    float targetProgress = 1;
    float FillSpeed = 0.2f;
    engine::ComponentRef<engine::ParticleEffect> particleSys;
    bool controlValue1 = true;  // still waiting for the first app-open ad
    int counter = 0;            // frames since the ad was shown

    void visitFields(engine::FieldVisitor& v) override;
    void start() override;
    void update() override;

    void ShowFirstOpenAd();
    void EnableGameVariables();

private:
    static constexpr int kFramesAfterAd = 21;
    static constexpr float kSpeedUp = 10;
};

}  // namespace core
