/*
 * Builds the store link from this app's own address and opens it only while online.
 */
#include "popups/store_page_button.h"

#include "core/game_info.h"
#include "core/open_link.h"

namespace popups {

void StorePageButton::OpenStorePage() {
    if (core::GameInfo::internetVar()) core::OpenLink(core::StoreLink(core::GameInfo::UygulamaPaketAdresi()));
}

}  // namespace popups
