// OyunaGecPopUp: the go-to-game popup of the character list. It opens for a
// locked character (GameInfo::videoIcinSecilenResimButon()) and offers its
// rewarded video; once the video's reward has arrived it unlocks that
// character for good and offers the continue button, which leads straight to
// "PlayMod". Its buttons, one action at a time:
//   videoIzleButon         watch the video (a rewarded ad is ready)
//   reklamHazirDegilButon  no video is ready yet
//   azBekleButon           please wait: shown once the video was requested
//   tutorialDevamEtButon   continue to the play screen (unlocked)
// While open it follows the ad's availability every frame. Put the behaviour
// on the popup's root (kendisi), so the per-frame rules run only while open.
// GameInfo::OyunaGecPopUpAcik() is true exactly while kendisi is shown: the
// continue button closes the popup before it leaves, and a popup unloaded
// while open clears the flag.
//
// Scene fields: kendisi, videoIzleButon, azBekleButon, reklamHazirDegilButon,
// tutorialDevamEtButon, odulluVideoGosterilsin (true).
#pragma once
#include "engine/behaviour.h"
#include "engine/handle.h"

namespace soundtest {

class OyunaGecPopUp : public engine::Behaviour {
public:
    static constexpr const char* kPlayScene = "PlayMod";

    engine::Ref<engine::Object> kendisi;
    engine::Ref<engine::Object> videoIzleButon;
    engine::Ref<engine::Object> azBekleButon;
    engine::Ref<engine::Object> reklamHazirDegilButon;
    engine::Ref<engine::Object> tutorialDevamEtButon;
    bool odulluVideoGosterilsin = true;  // the video still has to be watched

    void visitFields(engine::FieldVisitor& v) override;
    void start() override;
    void update() override;
    void onDestroy() override;

    void PanelAc();
    // The close control and the back key; forgets the pending character.
    void PanelKapat();
    // The action button: requests the video, or continues once unlocked.
    void OyunaGec();

private:
    // The reward of the video arrived for the pending character: unlock it.
    bool applyReward();

    bool open_ = false;  // this popup set GameInfo::OyunaGecPopUpAcik()
};

}  // namespace soundtest
