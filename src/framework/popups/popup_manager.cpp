/*
 * Opens popups by id and tracks the open ones, so that the top one can be closed. Show lists a
 * popup once it accepts the call, and the popup's OnHiding leads back to OnPopupHiding, which
 * removes it. Failed spends arrive through a channel and take the same path.
 */
#include "framework/popups/popup_manager.h"

#include <algorithm>

#include "core/game_info.h"
#include "core/open_link.h"
#include "core/rate_us_rule.h"
#include "engine/log.h"
#include "framework/currency/currency_manager.h"
#include "framework/currency/not_enough_currency_requests.h"

namespace Quillon {

void PopupManager::visitFields(engine::FieldVisitor& v) { v.records("popupInfos", popupInfos); }

void PopupManager::awake() {
    SingletonComponent::awake();
    for (const PopupInfo& info : popupInfos)
        if (Popup* popup = info.popup.get()) popup->Initialize();
}

void PopupManager::ListenForNotEnoughCurrency(NotEnoughCurrencyRequests& requests) {
    // Added once per runtime and never removed: the channel goes with the runtime.
    requests.requested.add([](const std::string& popupId, const CurrencyManager::Settings& settings) {
        // The manager is looked up for each request, not captured, so the listener does not depend
        // on one manager staying alive.
        if (PopupManager::Exists()) PopupManager::Instance()->Show(popupId, {std::any(settings)}, {});
    });
}

Popup* PopupManager::Find(const std::string& id) const {
    for (const PopupInfo& info : popupInfos)
        if (info.popupId == id) return info.popup.get();
    return nullptr;
}

void PopupManager::Show(const std::string& id, std::vector<std::any> inData, Popup::PopupClosed popupClosed) {
    Popup* popup = Find(id);
    if (!popup) {
        engine::log::error("[PopupController] Popup with id {} does not exist", id);
        return;
    }
    // A popup that is not Hidden refuses, so a repeated Show does not list it twice.
    if (popup->Show(std::move(inData), std::move(popupClosed))) activePopups.push_back(popup->ref<Popup>());
}

bool PopupManager::CloseActivePopup() {
    // A popup destroyed while open no longer counts.
    std::erase_if(activePopups, [](const engine::Ref<Popup>& p) { return p.empty(); });
    if (activePopups.empty()) return false;
    Popup* top = activePopups.back().get();
    if (top->CanAndroidBackClosePopup()) top->Hide(true);
    return true;
}

void PopupManager::OnPopupHiding(Popup& popup) {
    for (auto it = activePopups.rbegin(); it != activePopups.rend(); ++it)
        if (*it == &popup) {
            // The closing popup need not be last: if A's callback shows B, the list is [A, B] when
            // A's OnHiding arrives, and [B] remains. base() points one past its reverse iterator,
            // so std::next(it).base() is the found entry.
            activePopups.erase(std::next(it).base());
            return;
        }
}

void PopupManager::PuanlamaPopUpGosterilsin() {
    if (!core::DeviceReachableNow() || core::GameInfo::PuanlamaYapildiBilgisi() != 0) return;
    // Asked last because it raises the ask counter: offline or after a rating, no chance is
    // counted.
    if (core::RateUsAskDue()) Show(kRateUsPopupId);
}

void PopupManager::PuanlamaYapildiKaydiOlustur() {
    if (core::GameInfo::PuanlamaYapildiBilgisi() == 0 && core::GameInfo::internetVar())
        core::GameInfo::CihazaPuanlamaKaydiOlustur();
}

}  // namespace Quillon
