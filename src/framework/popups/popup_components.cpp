/*
 * Makes popups and their manager available to scene files by type name, and binds the methods that
 * scenes may call by name.
 */
#include "framework/popups/popup_components.h"

#include "engine/component.h"
#include "engine/component_registry.h"
#include "framework/popups/popup.h"
#include "framework/popups/popup_manager.h"

namespace Quillon {

void registerPopupComponents(engine::ComponentRegistry& r) {
    const std::string popup = "framework.Popup";
    // Show is overloaded, so the cast picks the form without arguments, which passes no data and
    // no callback.
    r.add<Popup>(popup).method("Show", static_cast<void (Popup::*)()>(&Popup::Show))
        .method("HideWithAction", &Popup::HideWithAction);
    // A close button: hidden as cancelled, as the back key does it.
    r.addMethod(popup, "Hide", [](engine::Component& c) { static_cast<Popup&>(c).Hide(true); });

    const std::string manager = "framework.PopupManager";
    r.add<PopupManager>(manager)
        .method("Show", static_cast<void (PopupManager::*)(const std::string&)>(&PopupManager::Show))
        .method("PuanlamaPopUpGosterilsin", &PopupManager::PuanlamaPopUpGosterilsin)
        .method("PuanlamaYapildiKaydiOlustur", &PopupManager::PuanlamaYapildiKaydiOlustur);
    // The lambda drops the bool that CloseActivePopup returns.
    r.addMethod(manager, "CloseActivePopup",
                [](engine::Component& c) { static_cast<PopupManager&>(c).CloseActivePopup(); });
}

}  // namespace Quillon
