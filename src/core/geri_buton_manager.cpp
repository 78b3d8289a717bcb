#include "core/geri_buton_manager.h"

#include "core/game_info.h"
#include "core/panel.h"
#include "engine/runtime.h"
#include "engine/ui/events/event_trigger.h"

namespace core {

void GeriButonManager::start() {
    engine::Runtime::current().setSleepTimeout(-1);
    if (auto* button = geriButon.get()) {
        auto* trigger = button->getComponent<engine::EventTrigger>();
        if (!trigger) trigger = button->addComponent<engine::EventTrigger>();
        engine::Ref<GeriButonManager> self = ref<GeriButonManager>();
        trigger->add(engine::PointerEventType::PointerClick, [self](engine::PointerEventData&) {
            if (auto* m = self.get()) m->OncekiEkranaGit();
        });
    }
}

void GeriButonManager::OncekiEkranaGit() {
    auto& rt = engine::Runtime::current();
    if (simdikiEkran == 1) {
        if (auto* exit = findPanel("OyundanCikisManager")) exit->PanelAc();
        return;
    }
    rt.resources().unloadUnused();
    rt.loadScene("MainMod");
}

void GeriButonManager::update() {
    if (GameInfo::CihazTipi() != "android") setEnabled(false);
}

void GeriButonManager::onBackKey() {
    if (GameInfo::CihazTipi() != "android") {
        setEnabled(false);
        return;
    }
    if (!mainScreenObject.get()) return;

    if (GameInfo::InternetYokPopUpAcik()) {
        if (auto* noInternet = findPanel("InternetManager")) noInternet->PanelKapat();
        return;
    }
    if (simdikiEkran == 1) {
        if (GameInfo::OyunaGecPopUpAcik()) {
            if (auto* p = findPanel("OyunaGecManager")) p->PanelKapat();
        } else if (GameInfo::PuanlaPopUpAcik()) {
            if (auto* p = findPanel("PuanlaManager")) p->PanelKapat();
        } else if (GameInfo::OyundanCikisPopUpAcikInternetli() || GameInfo::OyundanCikisPopUpAcikInternetsiz()) {
            if (auto* p = findPanel("OyundanCikisManager")) p->PanelKapat();
        } else if (auto* p = findPanel("OyundanCikisManager")) {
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
