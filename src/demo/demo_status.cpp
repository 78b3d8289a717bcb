/*
 * Collects the state of the screen, popup, currency and sound managers into one JSON object for
 * the dump. Each manager is asked only if it exists, so its keys are absent rather than empty when
 * it does not. Nothing is cached: each dump reads the managers afresh.
 */
#include "demo/demo_status.h"

#include <nlohmann/json.hpp>

#include "framework/currency/currency_manager.h"
#include "framework/popups/popup_manager.h"
#include "framework/screens/screen_manager.h"
#include "framework/sound/sound_manager.h"

namespace Quillon {
namespace {

const char* stateName(Popup::State state) {
    switch (state) {
        case Popup::State::Shown: return "Shown";
        case Popup::State::Hidden: return "Hidden";
        case Popup::State::Showing: return "Showing";
        case Popup::State::Hidding: return "Hidding";
    }
    // Reached only by a value outside the four named states.
    return "?";
}

}  // namespace

void DemoStatus::describe(nlohmann::json& out) const {
    nlohmann::json s = nlohmann::json::object();
    if (ScreenManager::Exists()) {
        const ScreenManager* screens = ScreenManager::Instance();
        s["screen"] = screens->CurrentScreenId();
        s["backStack"] = screens->backStack();
    }
    if (PopupManager::Exists()) {
        const PopupManager* popups = PopupManager::Instance();
        nlohmann::json states = nlohmann::json::object();
        nlohmann::json open = nlohmann::json::array();
        for (const PopupInfo& info : popups->popupInfos) {
            const Popup* popup = info.popup.get();
            // When several entries share an id, the first one with a live popup decides the state
            // shown; entries without a popup are left out.
            if (!popup || states.contains(info.popupId)) continue;
            states[info.popupId] = stateName(popup->state());
        }
        // The active list holds popups without their ids, so each id is found by comparing
        // pointers with the registered entries. The null test stops an empty reference from
        // matching an entry whose popup is empty too, and the break reports each open popup under
        // one id.
        for (const auto& ref : popups->activePopups)
            for (const PopupInfo& info : popups->popupInfos)
                if (ref.get() && info.popup.get() == ref.get()) {
                    open.push_back(info.popupId);
                    break;
                }
        s["popups"] = std::move(states);
        s["openPopups"] = std::move(open);
    }
    if (CurrencyManager::Exists()) {
        CurrencyManager* currency = CurrencyManager::Instance();
        nlohmann::json balances = nlohmann::json::object();
        for (const auto& info : currency->currencyInfos) balances[info.id] = currency->GetAmount(info.id);
        s["balances"] = std::move(balances);
    }
    if (SoundManager::Exists()) {
        const SoundManager* sounds = SoundManager::Instance();
        s["musicOn"] = sounds->IsMusicOn();
        s["soundEffectsOn"] = sounds->IsSoundEffectsOn();
        s["looping"] = sounds->looping().size();
    }
    // Written even when no manager exists; "framework" is then an empty object.
    out["framework"] = std::move(s);
}

}  // namespace Quillon
