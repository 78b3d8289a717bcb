#include "soundtest/oyuna_gec_pop_up.h"

#include "core/game_info.h"
#include "core/visibility.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "soundtest/resim_buton.h"

namespace soundtest {

using core::GameInfo;
using core::isShown;
using core::setShown;

void OyunaGecPopUp::visitFields(engine::FieldVisitor& v) {
    v.field("kendisi", kendisi);
    v.field("videoIzleButon", videoIzleButon);
    v.field("azBekleButon", azBekleButon);
    v.field("reklamHazirDegilButon", reklamHazirDegilButon);
    v.field("tutorialDevamEtButon", tutorialDevamEtButon);
    v.field("odulluVideoGosterilsin", odulluVideoGosterilsin);
}

void OyunaGecPopUp::start() { GameInfo::PrintFrameRate("OyunaGecPopUp-Start"); }

void OyunaGecPopUp::onDestroy() {
    // Unloaded while open (another scene was loaded): nothing shows it any more.
    if (open_) GameInfo::OyunaGecPopUpAcik() = false;
}

void OyunaGecPopUp::update() {
    if (!odulluVideoGosterilsin) {
        setShown(videoIzleButon, false);
        setShown(tutorialDevamEtButon, true);
        return;
    }
    // The reward is applied as soon as it arrives, not only once the next
    // video has loaded: with no further fill the unlock would otherwise be lost.
    if (applyReward()) return;
    if (GameInfo::OdulluVideoHazirmi()) {
        setShown(videoIzleButon, true);
        setShown(reklamHazirDegilButon, false);
        setShown(tutorialDevamEtButon, false);
    } else if (GameInfo::videoIcinSecilenResimButon().empty()) {
        setShown(videoIzleButon, false);
        setShown(reklamHazirDegilButon, true);
        setShown(tutorialDevamEtButon, false);
    }
}

bool OyunaGecPopUp::applyReward() {
    ResimButon* button = GameInfo::videoIcinSecilenResimButon().get();
    if (!button || !GameInfo::OdulHakedildi()) return false;
    button->VideoIconKaldir();
    GameInfo::OdulHakedildi() = false;
    GameInfo::LastVideoIzlenenResimNo() = button->resimNumarasi;
    GameInfo::videoIcinSecilenResimButon() = {};
    setShown(videoIzleButon, false);
    setShown(reklamHazirDegilButon, false);
    setShown(tutorialDevamEtButon, true);
    odulluVideoGosterilsin = false;
    return true;
}

void OyunaGecPopUp::PanelAc() {
    if (kendisi.empty() || GameInfo::OyunaGecPopUpAcik()) return;
    setShown(kendisi, true);
    GameInfo::OyunaGecPopUpAcik() = true;
    open_ = true;
    // A reward granted before this popup opened (a hint video of the coloring
    // book) belongs to someone else and must not unlock this character.
    GameInfo::OdulHakedildi() = false;
    const bool ready = GameInfo::OdulluVideoHazirmi();
    setShown(videoIzleButon, ready);
    setShown(reklamHazirDegilButon, !ready);
}

void OyunaGecPopUp::PanelKapat() {
    GameInfo::videoIcinSecilenResimButon() = {};
    if (!kendisi.empty() && GameInfo::OyunaGecPopUpAcik()) {
        setShown(kendisi, false);
        GameInfo::OyunaGecPopUpAcik() = false;
    }
    open_ = false;
    odulluVideoGosterilsin = true;
    setShown(videoIzleButon, false);
    setShown(reklamHazirDegilButon, false);
    setShown(tutorialDevamEtButon, false);
}

void OyunaGecPopUp::OyunaGec() {
    if (isShown(videoIzleButon)) {
        GameInfo::ShowRewardedAd();
        setShown(azBekleButon, true);
        setShown(videoIzleButon, false);
    } else if (isShown(tutorialDevamEtButon)) {
        // The popup goes with this scene: its open flag must not outlive it.
        PanelKapat();
        auto& rt = engine::Runtime::current();
        rt.resources().unloadUnused();
        rt.loadScene(kPlayScene);
    }
}

}  // namespace soundtest
