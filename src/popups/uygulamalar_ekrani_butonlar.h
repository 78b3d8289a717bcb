// UygulamalarEkraniButonlar: the home button of the other-apps screen and
// the screen's back key (on Android only; elsewhere the key does nothing
// here). Both go home: load "YeniAcilisEkran", lower the rate-us ask counter
// by one (stored; it may go below 0) and release what nobody uses any more.
// The share button (paylasButon) offers this app's store link through the
// share sheet, subject "I love this game", with the share text of the
// screenshot sharing; like the app buttons it does nothing offline.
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

    static constexpr const char* kShareSubject = "I love this game";

    void ButonTriggerlariniOlustur();
    void anaSayfaButonPointerUp();
    void PaylasButonPointerUp();

private:
    bool triggersMade_ = false;
};

}  // namespace popups
