/*
 * Syncs the character list screen with the stored settings, then decides whether to ask for a
 * rating; start() drives it all through GameInfo.
 */
#include "soundtest/main_mod.h"

#include "core/game_info.h"
#include "core/open_link.h"
#include "core/panel.h"
#include "core/rate_us_rule.h"
#include "core/start_up_rule.h"
#include "core/visibility.h"
#include "engine/object.h"

namespace soundtest {

using core::GameInfo;
using core::showOneOf;

void MainMod::visitFields(engine::FieldVisitor& v) {
    v.field("musicOnToggle", musicOnToggle);
    v.field("musicOfToggle", musicOfToggle);
    v.field("longSoundOnToggle", longSoundOnToggle);
    v.field("longSoundOfToggle", longSoundOfToggle);
    v.field("puanlaManager", puanlaManager);
}

void MainMod::start() {
    UygulamaIlkAcilisIslemleri();
    // The stored values read in opposite ways: 1 means on for music but off for long sounds, hence
    // == here and != below.
    showOneOf(musicOnToggle, musicOfToggle, GameInfo::CihazdanMusicOpenCloseBilgisiAl() == 1);
    showOneOf(longSoundOnToggle, longSoundOfToggle, GameInfo::CihazdanLongSoundBilgisiAl() != 1);
    PuanlamaPopUpIslemleri();
    GameInfo::BannerTextGizle();
}

void MainMod::UygulamaIlkAcilisIslemleri() { core::modeStartUpWork(); }

void MainMod::PuanlamaPopUpIslemleri() {
    GameInfo::PuanlamaYapildiBilgisi() = GameInfo::CihazdanRateUsKaydiAl();
    // Leaving here keeps RateUsAskDue() from running, so an offline or already rated visit does
    // not advance the ask counter.
    if (!core::DeviceReachableNow() || GameInfo::PuanlamaYapildiBilgisi() != 0) return;
    if (!core::RateUsAskDue()) return;
    if (auto* o = puanlaManager.get())
        if (auto* manager = o->getComponent<core::Panel>()) manager->PanelAc();
}

}  // namespace soundtest
