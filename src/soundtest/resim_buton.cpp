/*
 * Places, locks and colours one character button, then routes its click either to the loading
 * scene or to the video popup. videoIconGosteriliyor, settled by applyLock() at start, picks the
 * route. On the locked route the button leaves a handle to itself in GameInfo, through which the
 * popup calls VideoIconKaldir() when the reward arrives.
 */
#include "soundtest/resim_buton.h"

#include "core/game_info.h"
#include "core/panel.h"
#include "core/visibility.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/ui/image.h"
#include "soundtest/animator_cleanup.h"
#include "soundtest/random_color.h"

namespace soundtest {

using core::GameInfo;
using core::setShown;

void ResimButon::visitFields(engine::FieldVisitor& v) {
    v.field("resimNumarasi", resimNumarasi);
    v.field("videoImage", videoImage);
    v.field("videoIconGosteriliyor", videoIconGosteriliyor);
    v.field("videoIconGosterme", videoIconGosterme);
}

void ResimButon::start() {
    rotateIntoPlace();
    applyLock();
    colour();
}

void ResimButon::rotateIntoPlace() {
    // With StaticIndex 3, buttons 1 to 3 move and 4 onwards stay; the shared counter drops only
    // for a button that moved.
    if (GameInfo::StaticIndex() >= GameInfo::KarakterSayisi() || resimNumarasi > GameInfo::StaticIndex()) return;
    object().setSiblingIndex(GameInfo::SiblingCounter());
    GameInfo::SiblingCounter() -= 1;
}

void ResimButon::applyLock() {
    // The > 0 test also guards the modulo against zero. With ReklamYogunlugu 3 and
    // ReklamIzlenecekGun 1, characters 1, 4 and 7 are free.
    const bool freeToday = GameInfo::ReklamYogunlugu() > 0 &&
                           resimNumarasi % GameInfo::ReklamYogunlugu() == GameInfo::ReklamIzlenecekGun();
    if (freeToday) {
        videoIconGosteriliyor = false;
        setShown(videoImage, false);
        return;
    }
    videoIconGosteriliyor = true;
    videoIconGosterme = GameInfo::CihazdaResimIcinOdulluReklamIzlendiKaydiVarmi(resimNumarasi);
    if (videoIconGosterme) {
        setShown(videoImage, false);
        videoIconGosteriliyor = false;
    }
}

void ResimButon::colour() {
    if (auto* image = object().getComponent<engine::Image>())
        image->color = randomColor(engine::Runtime::current().random(), 1.f);
}

void ResimButon::OyunEkraninaGec() {
    auto& rt = engine::Runtime::current();
    GameInfo::SiblingIndex() = object().siblingIndex() + 1;
    // The content's anchored y is what ScrollYPozisyonAyarla sets again on return.
    if (engine::Object* content = rt.find(kListContent))
        GameInfo::ScrollYPosition() = content->rect().anchoredPosition.y;
    GameInfo::SecilenResimNo() = resimNumarasi;

    if (!videoIconGosteriliyor) {
        // PanelAc() of the popup returns early while this flag is true, so a stale value would
        // block it on the next visit.
        GameInfo::OyunaGecPopUpAcik() = false;
        destroyAnimatorsOn(object());
        rt.resources().unloadUnused();
        // After unlocking 12, choosing 12 skips the interstitial; choosing a free 5 shows it and
        // resets to -1, so 12 shows one again too.
        if (resimNumarasi != GameInfo::LastVideoIzlenenResimNo()) {
            GameInfo::LastVideoIzlenenResimNo() = -1;
            GameInfo::ShowInterstitial();
        }
        rt.loadScene(kLoadingScene);
        return;
    }
    if (!GameInfo::internetVar()) return;
    // Set before the popup opens, because its update() looks here for the button to unlock.
    GameInfo::videoIcinSecilenResimButon() = ref<ResimButon>();
    if (core::Panel* popup = core::findPanel(kGoToGameManager)) popup->PanelAc();
}

void ResimButon::VideoIconKaldir() {
    setShown(videoImage, false);
    videoIconGosteriliyor = false;
    GameInfo::CihazaOdulluReklamIzlendiKayitOlustur();
}

// Lasts only as long as this object: the next start() reads the stored record again.
void ResimButon::VideoIkonGizle() {
    setShown(videoImage, false);
    videoIconGosteriliyor = false;
    videoIconGosterme = true;
}

}  // namespace soundtest
