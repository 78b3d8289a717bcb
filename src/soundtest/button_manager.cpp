/*
 * Handles the bar's back, rating and developer page buttons; the methods work independently and
 * keep no state here.
 */
#include "soundtest/button_manager.h"

#include "core/game_info.h"
#include "core/open_link.h"
#include "engine/runtime.h"
#include "soundtest/animator_cleanup.h"

namespace soundtest {

void ButtonManager::Back() {
    auto& rt = engine::Runtime::current();
    destroyAnimatorsOn(object());
    rt.resources().unloadUnused();
    rt.loadScene(kListScene);
}

void ButtonManager::RateUs() {
    // Marked and stored before the link is opened, so the mark does not depend on the store page
    // appearing.
    core::GameInfo::PuanlamaYapildiBilgisi() = 1;
    core::GameInfo::CihazaPuanlamaYapilmaKaydiOlustur();
    core::OpenLink(core::StoreLink(core::GameInfo::UygulamaPaketAdresi()));
}

void ButtonManager::OurGames() { core::OpenLink(core::GameInfo::OurGames()); }

}  // namespace soundtest
