/*
 * Registers the popup behaviours and their button operations under the names scene files use. Each
 * popup type goes through addPopup, which gives it the shared Show, HideWithAction and Hide; the
 * manager is registered separately with its own operations.
 */
#include "framework/popups/framework_popup_components.h"

#include "engine/component.h"
#include "engine/component_registry.h"
#include "framework/popups/not_enough_currency_popup.h"
#include "framework/popups/popup.h"
#include "framework/popups/popup_manager.h"
#include "framework/popups/settings_popup.h"

namespace Quillon {
namespace {

// The operations every popup offers its buttons.
template <class P>
void addPopup(engine::ComponentRegistry& r, const std::string& name) {
    // P must derive from Popup, since the operations are Popup's own members. The cast selects the
    // Show overload without parameters.
    r.add<P>(name)
        .method("Show", static_cast<void (Popup::*)()>(&Popup::Show))
        .method("HideWithAction", &Popup::HideWithAction);
    // A close button: hidden as cancelled, as the back key does it.
    r.addMethod(name, "Hide", [](engine::Component& c) { static_cast<Popup&>(c).Hide(true); });
}

}  // namespace

void registerPopupComponents(engine::ComponentRegistry& r) {
    addPopup<Popup>(r, "framework.Popup");
    addPopup<SettingsPopup>(r, "framework.SettingsPopup");
    addPopup<NotEnoughCurrencyPopup>(r, "framework.NotEnoughCurrencyPopup");
    // The downcast is unchecked, so the name must be the one NotEnoughCurrencyPopup was registered
    // under.
    r.addMethod("framework.NotEnoughCurrencyPopup", "OnRewardAdButtonClick",
                [](engine::Component& c) { static_cast<NotEnoughCurrencyPopup&>(c).OnRewardAdButtonClick(); });

    const std::string manager = "framework.PopupManager";
    // Here the cast selects the Show overload that takes a string.
    r.add<PopupManager>(manager)
        .method("Show", static_cast<void (PopupManager::*)(const std::string&)>(&PopupManager::Show))
        .method("PuanlamaPopUpGosterilsin", &PopupManager::PuanlamaPopUpGosterilsin)
        .method("PuanlamaYapildiKaydiOlustur", &PopupManager::PuanlamaYapildiKaydiOlustur);
    r.addMethod(manager, "CloseActivePopup",
                [](engine::Component& c) { static_cast<PopupManager&>(c).CloseActivePopup(); });
}

}  // namespace Quillon
