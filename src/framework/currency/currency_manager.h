// CurrencyManager: named integer balances ("hints", "coins"), read, spent and
// given by id, announced to listeners on every change and kept in the save
// file's "currency_manager" section ({"amounts": {id: balance}}).
//
//   { "type": "framework.CurrencyManager", "currencyInfos": [
//       { "id": "hints", "startingAmount": 3,
//         "settings": { "showNotEnoughCurrencyPopup": true, "notEnoughCurrencyPopupId": "not_enough_hints" } } ] }
//
//   auto* currency = Quillon::CurrencyManager::Instance();
//   if (currency->TrySpend("hints", 1)) ...;      // false when the balance is short
//   currency->Give("coins", 10);
//   platform::Subscription sub = currency->OnCurrencyChanged.subscribe([](const std::string& id) { ... });
//
//   "onClick": [ { "ref": "Managers", "component": "framework.CurrencyManager", "method": "Give",
//                  "argument": "hints;3" } ]
//
// A currency exists when it is configured; every configured currency has a
// balance. Starting amounts apply when the save file has no section, and to
// each currency whose saved amount is missing or not a 32-bit integer (that
// is logged as an error). An id that is not configured logs the "does not
// exist" error on every call. A negative amount is a gift to TrySpend and a
// charge to Give; nothing clamps a balance.
//
// A failed spend of a currency set up for it asks for its not-enough popup
// on the runtime's NotEnoughCurrencyRequests channel, where the popups area
// listens; without a listener nothing is shown.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "framework/save/saveable.h"
#include "framework/singleton/singleton_component.h"
#include "platform/support/listener_list.h"

namespace Quillon {

class CurrencyManager : public SingletonComponent<CurrencyManager>, public ISaveable {
public:
    // How a currency reacts to a failed spend, and what its popup says.
    struct Settings {
        bool showNotEnoughCurrencyPopup = false;
        std::string notEnoughCurrencyPopupId;
        std::string popupTitleText;
        std::string popupMessageText;
        bool popupHasRewardAdButton = false;
        // Said instead of popupMessageText while no video is ready to offer.
        std::string noRewardAdMessageText;
        std::string rewardButtonText;
        std::string rewardCurrencyId;
        int rewardAmount = 0;
        bool showRewardAdGrantedPopup = false;
        std::string rewardAdGrantedPopupId;
        std::string rewardAdGrantedPopupTitle;
        std::string rewardAdGrantedPopupMessage;

        void visitFields(engine::FieldVisitor& v);
    };

    struct CurrencyInfo {
        std::string id;
        int startingAmount = 0;
        Settings settings;

        void visitFields(engine::FieldVisitor& v);
    };

    // The configured currencies, given in the scene.
    std::vector<CurrencyInfo> currencyInfos;
    // Called with the currency id after every balance change.
    platform::ListenerList<std::string> OnCurrencyChanged;

    std::string SaveId() const override { return "currency_manager"; }
    SaveMap Save() override;

    // The balance; 0 (after the error line) when the currency does not exist.
    int GetAmount(const std::string& currencyId);
    // Takes `amount` when the balance is at least that much; otherwise changes
    // nothing, opens the not-enough popup if the currency is set up for it and
    // returns false.
    bool TrySpend(const std::string& currencyId, int amount);
    // Adds `amount` (which may be negative) to an existing currency.
    void Give(const std::string& currencyId, int amount);
    // "id;amount", e.g. "hints; 5", for controls that pass one text.
    void Give(const std::string& data);

    // Balances from the save section, a missing or bad amount replaced by the
    // starting amount; false when there is no section.
    bool LoadSave();
    // Every configured currency at its starting amount.
    void SetStartingValues();

    void visitFields(engine::FieldVisitor& v) override;
    void awake() override;

private:
    const CurrencyInfo* FindInfo(const std::string& id) const;
    int* FindAmount(const std::string& id);
    void SetAmount(const std::string& id, int amount);
    bool CheckCurrencyExists(const std::string& id);
    // Adds amount; false (nothing changes) when the result leaves the 32-bit range.
    bool ChangeCurrency(const std::string& id, std::int64_t amount);

    // In the order the balances were first set, which is the order they are saved in.
    std::vector<std::pair<std::string, int>> currencyAmounts;
};

}  // namespace Quillon
