// ProgressBar: the bar of the loading screen between the character list and
// the play screen. When it starts it counts an interstitial opportunity and
// asks for an interstitial (skipped once after the intro's app-open ad, and
// when offline); then it fills 0.75 of the bar at FillSpeed per second and
// loads "PlayMod". Once any interstitial has been shown in the process it
// loads "PlayMod" in its first frame.
//
// Scene fields: FillSpeed (0.5). The bar is the Slider on its own object, the
// particles those of the object "Progress Bar Particles".
#pragma once
#include "engine/animation/particle_effect.h"
#include "engine/behaviour.h"
#include "engine/fields.h"
#include "engine/ui/controls/slider.h"

namespace core {

class ProgressBar : public engine::Behaviour {
public:
    engine::Ref<engine::Slider> slider;
    float targetProgress = 0;
    float FillSpeed = 0.5f;
    engine::Ref<engine::ParticleEffect> particleSys;

    static constexpr const char* kNextScene = "PlayMod";
    static constexpr const char* kParticlesObject = "Progress Bar Particles";

    void visitFields(engine::FieldVisitor& v) override;
    void awake() override;
    void start() override;
    void update() override;

private:
    void leave();
};

}  // namespace core
