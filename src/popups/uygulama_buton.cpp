/*
 * Opens uygulamaAdres while online, passed through StoreLink for a nonzero uygulamaResimId and
 * unchanged for 0.
 */
#include "popups/uygulama_buton.h"

#include "core/game_info.h"
#include "core/open_link.h"

namespace popups {

void UygulamaButon::AdresiAc_2() {
    if (!core::GameInfo::internetVar()) return;
    core::OpenLink(uygulamaResimId != 0 ? core::StoreLink(uygulamaAdres) : uygulamaAdres);
}

}  // namespace popups
