// GeriButonManager: the device back key (Escape) and the optional on-screen
// back button of the sound-test screens. On a top screen (simdikiEkran 1) the
// key closes the open popup or asks whether to leave the app; on any other
// screen it closes the no-internet popup or goes back to the character list.
// Popups are reached through the manager objects they are found by, by name,
// and a missing one is skipped: the rate-us and exit managers are Panels, the
// go-to-game and no-internet popups are closed by their registered names
// ("OyunaGecPopUp".PanelKapat, "InternetPopUp".SadecePanelKapat) on or below
// their manager objects. The key is handled only on Android devices;
// elsewhere the behaviour switches itself off.
//
// Offline the connectivity monitor opens the no-internet popup again at its
// next sample, 11 frames after the key closed it. The back that closed it
// still counts: while the connection stays away, the next back closes the
// popup again and goes on as if it had not been open (on a screen under the
// list that leaves for the list). A connection seen in between starts over.
#pragma once
#include "engine/back_key_owner.h"
#include "engine/behaviour.h"
#include "engine/ui/events/pointer_event_data.h"

namespace core {

class GeriButonManager : public engine::Behaviour, public engine::BackKeyOwner {
public:
    engine::Ref<engine::Object> geriButon;
    engine::Ref<engine::Object> mainScreenObject;
    int simdikiEkran = 1;

    static constexpr const char* kInternetManager = "InternetManager";
    static constexpr const char* kInternetPopUp = "InternetPopUp";
    static constexpr const char* kOyunaGecManager = "OyunaGecManager";
    static constexpr const char* kOyunaGecPopUp = "OyunaGecPopUp";
    static constexpr const char* kRateManager = "PuanlaManager";
    static constexpr const char* kExitManager = "OyundanCikisManager";

    void visitFields(engine::FieldVisitor& v) override {
        v.field("geriButon", geriButon);
        v.field("mainScreenObject", mainScreenObject);
        v.field("simdikiEkran", simdikiEkran);
    }

    void start() override;
    void update() override;
    void onBackKey() override;

    void OncekiEkranaGit();
    void GeriButonClick() { OncekiEkranaGit(); }
    void GeriButonClick(engine::PointerEventData&) { OncekiEkranaGit(); }

private:
    // A back closed the no-internet popup and the connection has not been seen since.
    bool closedNoInternetPopup_ = false;
};

// BackToNewMain: the back key of the character list goes home (on Android).
class BackToNewMain : public engine::Behaviour, public engine::BackKeyOwner {
public:
    void onBackKey() override;
};

}  // namespace core
