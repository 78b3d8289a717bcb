// The app logo and the pictures that advertise the maker's apps: square
// tiles for the other-apps screen and wide pictures for the exit popup.
// App index 0 is the maker's page ("more games"), 1 this app, 2 another app.
#pragma once

#include <vector>

#include "art_item.h"

namespace gen_art {

std::vector<ArtItem> promo_items();

}  // namespace gen_art
