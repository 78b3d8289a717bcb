// MainMod: the character list screen's behaviour. When it starts, in this
// order: the mode screens' start-up work (the first start-up behaviour of the
// process does it); the music and long-sound switch pictures from the stored
// values; the rate-us check; the banner-area text.
//
// Scene fields: musicOnToggle, musicOfToggle, longSoundOnToggle,
// longSoundOfToggle, puanlaManager.
#pragma once
#include "engine/behaviour.h"

namespace soundtest {

class MainMod : public engine::Behaviour {
public:
    engine::Ref<engine::Object> musicOnToggle;
    engine::Ref<engine::Object> musicOfToggle;
    engine::Ref<engine::Object> longSoundOnToggle;
    engine::Ref<engine::Object> longSoundOfToggle;
    engine::Ref<engine::Object> puanlaManager;  // carries the rate-us manager

    void visitFields(engine::FieldVisitor& v) override;
    void start() override;

    void UygulamaIlkAcilisIslemleri();
    // The rate-us ask of this visit: with a connection and not yet rated, the
    // shared ask counter goes up, and when the period says so the popup of
    // puanlaManager opens (core/rate_us_rule.h).
    void PuanlamaPopUpIslemleri();
};

}  // namespace soundtest
