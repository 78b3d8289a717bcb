/*
 * Sends a back press to an open popup or to another screen, going by simdikiEkran and the popup
 * flags in GameInfo. The on-screen button skips the popup checks and calls OncekiEkranaGit
 * directly, a step the key reaches only on screens other than 1. Meanwhile update() resets the
 * no-internet rule once a connection is seen.
 */
#include "core/geri_buton_manager.h"

#include "core/game_info.h"
#include "core/panel.h"
#include "engine/method_binding.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/ui/events/event_trigger.h"

namespace core {
namespace {

// The popups of the sound test and of the connectivity monitor live in
// subsystems core does not know; their close operations are called by name
// on the popup found on or below the manager object.
void closeByName(std::string_view managerObject, std::string_view popupType, const std::string& method) {
    if (engine::Object* manager = engine::Runtime::current().find(managerObject))
        engine::invokeOnComponent(*manager, popupType, method);
}

}  // namespace

void GeriButonManager::start() {
    engine::Runtime::current().setSleepTimeout(-1);
    if (auto* button = geriButon.get()) {
        // The listener holds a Ref instead of `this` and resolves it at each click, so a click
        // that finds no behaviour does nothing.
        engine::Ref<GeriButonManager> self = ref<GeriButonManager>();
        engine::EventTrigger::listen(*button, engine::PointerEventType::PointerClick,
                                     [self](engine::PointerEventData& e) {
                                         if (auto* m = self.get()) m->GeriButonClick(e);
                                     });
    }
}

void GeriButonManager::OncekiEkranaGit() {
    auto& rt = engine::Runtime::current();
    if (simdikiEkran == 1) {
        if (auto* exit = findPanel(kExitManager)) exit->PanelAc();
        return;
    }
    rt.resources().unloadUnused();
    rt.loadScene("MainMod");
}

void GeriButonManager::update() {
    if (GameInfo::CihazTipi() != "android") setEnabled(false);
    // Without this reset, the first back of a later outage would close the popup and also
    // navigate.
    if (GameInfo::internetVar()) closedNoInternetPopup_ = false;
}

void GeriButonManager::onBackKey() {
    if (GameInfo::CihazTipi() != "android") {
        setEnabled(false);
        return;
    }
    if (!mainScreenObject.get()) return;

    if (GameInfo::InternetYokPopUpAcik()) {
        closeByName(kInternetManager, kInternetPopUp, "SadecePanelKapat");
        // On screen 2, the first offline back stops here; the second finds the flag set, closes
        // the reopened popup and loads "MainMod".
        if (!closedNoInternetPopup_) {
            closedNoInternetPopup_ = true;
            return;
        }
        // Reopened by the monitor since the last back: this one goes on.
    }
    if (simdikiEkran == 1) {
        // One press takes one branch, chosen by flag: a set flag whose manager is missing uses up
        // the press without opening the exit panel.
        if (GameInfo::OyunaGecPopUpAcik()) {
            closeByName(kOyunaGecManager, kOyunaGecPopUp, "PanelKapat");
        } else if (GameInfo::PuanlaPopUpAcik()) {
            if (auto* p = findPanel(kRateManager)) p->PanelKapat();
        } else if (GameInfo::OyundanCikisPopUpAcikInternetli() || GameInfo::OyundanCikisPopUpAcikInternetsiz()) {
            if (auto* p = findPanel(kExitManager)) p->PanelKapat();
        } else if (auto* p = findPanel(kExitManager)) {
            p->PanelAc();
        }
        return;
    }
    OncekiEkranaGit();
}

void BackToNewMain::onBackKey() {
    if (GameInfo::IsAndroidPlatform()) engine::Runtime::current().loadScene("YeniAcilisEkran");
}

}  // namespace core
