// StorePageButton: a bindable operation that opens this app's store page
// ("market://details?" + GameInfo::UygulamaPaketAdresi()) when the app is
// online; offline it does nothing, like the rate button of the rate-us popup.
// The coloring book's rate controls call it next to
// PopupManager.PuanlamaYapildiKaydiOlustur.
//
//   "onClick": [
//     { "ref": "PopupManager", "component": "framework.PopupManager", "method": "PuanlamaYapildiKaydiOlustur" },
//     { "ref": ".", "component": "StorePageButton", "method": "OpenStorePage" } ]
#pragma once
#include "engine/behaviour.h"

namespace popups {

class StorePageButton : public engine::Behaviour {
public:
    void OpenStorePage();
};

}  // namespace popups
