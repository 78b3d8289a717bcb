// UygulamalarEkraniButonlar: the home button of the other-apps screen and
// the screen's back key (on Android only; elsewhere the key does nothing
// here). Both go home: load "YeniAcilisEkran", lower the rate-us ask counter
// by one (stored; it may go below 0) and release what nobody uses any more.
// The share button (paylasButon) belongs to the screenshot sharing.
//
// Scene fields: anasayfaButon, paylasButon.
#pragma once
#include "engine/back_key_owner.h"
#include "engine/behaviour.h"
#include "engine/fields.h"

namespace popups {

class UygulamalarEkraniButonlar : public engine::Behaviour, public engine::BackKeyOwner {
public:
    static constexpr const char* kHomeScene = "YeniAcilisEkran";

    engine::Ref<engine::Object> anasayfaButon;
    engine::Ref<engine::Object> paylasButon;

    void visitFields(engine::FieldVisitor& v) override {
        v.field("anasayfaButon", anasayfaButon);
        v.field("paylasButon", paylasButon);
    }
    void start() override { ButonTriggerlariniOlustur(); }
    void onBackKey() override;

    void ButonTriggerlariniOlustur();
    void anaSayfaButonPointerUp();

private:
    bool triggersMade_ = false;
};

}  // namespace popups
