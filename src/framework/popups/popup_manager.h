// PopupManager: opens the coloring book's popups by id and keeps the list of
// open ones (last = top). The back key closes the top one through
// CloseActivePopup.
//
//   Quillon::PopupManager::Instance()->Show("level_selected", {std::any(levelId)},
//       [](bool cancelled, const std::vector<std::any>& outData) { ... });
//
//   { "type": "framework.PopupManager", "popupInfos": [
//       { "popupId": "rateus", "popup": {"ref": "Popups/RateUs"} },
//       { "popupId": "level_selected", "popup": {"ref": "Popups/LevelSelected"} } ] }
//
// The first entry of an id wins. Buttons bind "Show" with the popup id as the
// call's "argument". When the manager is created it initialises every popup
// it names (switched off, Hidden).
//
// The popups area also opens the currency's not-enough popups: a failed
// spend shows the currency's popup id here, with its settings as the one input
// (ListenForNotEnoughCurrency, connected once per runtime by
// registerFrameworkComponents).
//
// PuanlamaPopUpGosterilsin and PuanlamaYapildiKaydiOlustur are the rate-us
// operations for scene bindings. The first is a chance to ask: with a
// connection and not yet rated it raises the ask counter shared with the
// character list and shows "rateus" when the period says so
// (core/rate_us_rule.h). The second records the rating (stored at once, never
// undone) when online and not yet rated.
#pragma once
#include <any>
#include <string>
#include <vector>

#include "engine/fields.h"
#include "engine/handle.h"
#include "framework/popups/popup.h"
#include "framework/singleton/singleton_component.h"

namespace Quillon {

class NotEnoughCurrencyRequests;

struct PopupInfo {
    std::string popupId;
    engine::ComponentRef<Popup> popup;

    void visitFields(engine::FieldVisitor& v) {
        v.field("popupId", popupId);
        v.field("popup", popup);
    }
};

class PopupManager : public SingletonComponent<PopupManager> {
public:
    static constexpr const char* kRateUsPopupId = "rateus";

    std::vector<PopupInfo> popupInfos;
    std::vector<engine::Ref<Popup>> activePopups;  // open popups, last = top

    void Show(const std::string& id) { Show(id, {}, {}); }
    void Show(const std::string& id, std::vector<std::any> inData) { Show(id, std::move(inData), {}); }
    void Show(const std::string& id, std::vector<std::any> inData, Popup::PopupClosed popupClosed);
    // False when no popup is open; otherwise hides the top one as cancelled
    // if it lets the back key close it, and answers true either way.
    bool CloseActivePopup();
    // Takes the popup off the open list (its last entry there).
    void OnPopupHiding(Popup& popup);

    // Failed spends asked on this channel open their popup through the live
    // popup manager, when there is one.
    static void ListenForNotEnoughCurrency(NotEnoughCurrencyRequests& requests);

    void PuanlamaPopUpGosterilsin();
    void PuanlamaYapildiKaydiOlustur();

    void visitFields(engine::FieldVisitor& v) override;
    void awake() override;

private:
    Popup* Find(const std::string& id) const;
};

}  // namespace Quillon
