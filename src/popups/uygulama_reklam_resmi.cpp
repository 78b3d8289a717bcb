/*
 * Turns a pointer release on the advertising picture into a store link: start registers the
 * handler, and KendisineBasildi looks the address up at the time of the release.
 */
#include "popups/uygulama_reklam_resmi.h"

#include "core/game_info.h"
#include "core/open_link.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/events/event_trigger.h"

namespace popups {

using core::GameInfo;

void UygulamaReklamResmi::start() {
    if (auto* picture = kendisi.get()) {
        engine::Ref<UygulamaReklamResmi> self = ref<UygulamaReklamResmi>();
        engine::EventTrigger::listen(*picture, engine::PointerEventType::PointerUp, [self](engine::PointerEventData&) {
            // The handler holds a Ref, not a bare this, so a release after the component is gone
            // does nothing.
            if (auto* p = self.get()) p->KendisineBasildi();
        });
    }
}

void UygulamaReklamResmi::KendisineBasildi() {
    const auto& addresses = GameInfo::UygulamaPaketAdresleri();
    // With 10 addresses, 0 to 9 pass; -1 and 10 are logged and open nothing.
    if (uygulamaIdBilgisi < 0 || uygulamaIdBilgisi >= static_cast<int>(addresses.size())) {
        engine::log::warning("UygulamaReklamResmi: no store address for app {}", uygulamaIdBilgisi);
        return;
    }
    std::string link = core::StoreLink(addresses[uygulamaIdBilgisi]);
    engine::log::info("{}", link);
    core::OpenLink(link);
}

}  // namespace popups
