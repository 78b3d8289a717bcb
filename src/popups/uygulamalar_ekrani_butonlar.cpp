/*
 * Gives the home button and the back key one shared way home, anaSayfaButonPointerUp, so both have
 * the same effects.
 */
#include "popups/uygulamalar_ekrani_butonlar.h"

#include "core/game_info.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/ui/events/event_trigger.h"

namespace popups {

using core::GameInfo;

void UygulamalarEkraniButonlar::ButonTriggerlariniOlustur() {
    // Once: a second set of handlers would go home twice per tap.
    if (triggersMade_) return;
    // Set even when there is no home button, so a later call does not look for one again.
    triggersMade_ = true;
    if (auto* home = anasayfaButon.get()) {
        engine::Ref<UygulamalarEkraniButonlar> self = ref<UygulamalarEkraniButonlar>();
        engine::EventTrigger::listen(*home, engine::PointerEventType::PointerUp, [self](engine::PointerEventData&) {
            // The event may come after this component is gone; the Ref then yields null and
            // nothing happens.
            if (auto* b = self.get()) b->anaSayfaButonPointerUp();
        });
    }
}

void UygulamalarEkraniButonlar::onBackKey() {
    if (GameInfo::IsAndroidPlatform()) anaSayfaButonPointerUp();
}

void UygulamalarEkraniButonlar::anaSayfaButonPointerUp() {
    auto& rt = engine::Runtime::current();
    rt.loadScene(kHomeScene);
    GameInfo::ResimBitirmeAdediAzalt();
    rt.resources().unloadUnused();
}

}  // namespace popups
