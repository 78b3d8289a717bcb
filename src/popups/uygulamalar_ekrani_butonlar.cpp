/*
 * Connects the home and share buttons of the other-apps screen to their actions. The release
 * handlers are attached once, at start. A home release and the back key run the same method, while
 * a share release goes on to the share manager.
 */
#include "popups/uygulamalar_ekrani_butonlar.h"

#include "core/game_info.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/ui/events/event_trigger.h"
#include "popups/sendo_share/sendo_share_manager.h"

namespace popups {

using core::GameInfo;

void UygulamalarEkraniButonlar::ButonTriggerlariniOlustur() {
    // Once: a second set of handlers would go home twice per tap.
    if (triggersMade_) return;
    triggersMade_ = true;
    // The handlers hold this handle rather than a raw this, so a release that arrives after the
    // component is gone finds it empty and does nothing.
    engine::Ref<UygulamalarEkraniButonlar> self = ref<UygulamalarEkraniButonlar>();
    if (auto* home = anasayfaButon.get())
        engine::EventTrigger::listen(*home, engine::PointerEventType::PointerUp, [self](engine::PointerEventData&) {
            if (auto* b = self.get()) b->anaSayfaButonPointerUp();
        });
    if (auto* share = paylasButon.get())
        engine::EventTrigger::listen(*share, engine::PointerEventType::PointerUp, [self](engine::PointerEventData&) {
            if (auto* b = self.get()) b->PaylasButonPointerUp();
        });
}

void UygulamalarEkraniButonlar::onBackKey() {
    if (GameInfo::IsAndroidPlatform()) anaSayfaButonPointerUp();
}

void UygulamalarEkraniButonlar::PaylasButonPointerUp() {
    if (!GameInfo::internetVar()) return;
    SendoShare::ShareManager::Instance().ShareStoreLink(kShareSubject);
}

void UygulamalarEkraniButonlar::anaSayfaButonPointerUp() {
    auto& rt = engine::Runtime::current();
    // The steps after this one use only the runtime and GameInfo, no member of this object.
    rt.loadScene(kHomeScene);
    GameInfo::ResimBitirmeAdediAzalt();
    rt.resources().unloadUnused();
}

}  // namespace popups
