/*
 * Holds a balance for each configured currency as pairs of id and amount. awake() fills them from
 * the save or from the starting amounts through SetAmount(), which notifies no one. Later changes
 * by TrySpend() and Give() go through ChangeCurrency(), which keeps the balance in the 32-bit
 * range and notifies OnCurrencyChanged. The public calls run CheckCurrencyExists() first, because
 * FindAmount() returns null for an id without a balance.
 */
#include "framework/currency/currency_manager.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

#include "engine/fields.h"
#include "engine/json_input.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "framework/currency/not_enough_currency_requests.h"
#include "framework/save/save_manager.h"

namespace Quillon {
namespace {

constexpr std::string_view kWhitespace = " \t\n\r\f\v";

// The result is a view into s, so the text behind it must outlive it.
std::string_view trim(std::string_view s) {
    const auto first = s.find_first_not_of(kWhitespace);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kWhitespace) - first + 1);
}

// A whole number in the 32-bit range, with optional surrounding whitespace and sign.
std::optional<int> parseInt(std::string_view text) {
    text = trim(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // std::from_chars takes a minus but no plus, so the plus is cut off above. Without this
        // test "+-5" would then pass as -5.
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used: "12x" stops after 12 and is refused, as are an empty text and
    // 3000000000, which is out of range.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool fitsInt(std::int64_t v) { return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max(); }

}  // namespace

// TrySpend() reads the popup switch and id, and sends the whole record with its request, so the
// receiver can take the texts and reward settings from it.
void CurrencyManager::Settings::visitFields(engine::FieldVisitor& v) {
    v.field("showNotEnoughCurrencyPopup", showNotEnoughCurrencyPopup);
    v.field("notEnoughCurrencyPopupId", notEnoughCurrencyPopupId);
    v.field("popupTitleText", popupTitleText);
    v.field("popupMessageText", popupMessageText);
    v.field("popupHasRewardAdButton", popupHasRewardAdButton);
    v.field("noRewardAdMessageText", noRewardAdMessageText);
    v.field("rewardButtonText", rewardButtonText);
    v.field("rewardCurrencyId", rewardCurrencyId);
    v.field("rewardAmount", rewardAmount);
    v.field("showRewardAdGrantedPopup", showRewardAdGrantedPopup);
    v.field("rewardAdGrantedPopupId", rewardAdGrantedPopupId);
    v.field("rewardAdGrantedPopupTitle", rewardAdGrantedPopupTitle);
    v.field("rewardAdGrantedPopupMessage", rewardAdGrantedPopupMessage);
}

void CurrencyManager::CurrencyInfo::visitFields(engine::FieldVisitor& v) {
    v.field("id", id);
    v.field("startingAmount", startingAmount);
    v.record("settings", settings);
}

void CurrencyManager::visitFields(engine::FieldVisitor& v) { v.records("currencyInfos", currencyInfos); }

void CurrencyManager::awake() {
    SingletonComponent::awake();
    currencyAmounts.clear();
    if (auto* saves = SaveManager::Instance()) saves->Register(this);
    if (!LoadSave()) SetStartingValues();
}

SaveMap CurrencyManager::Save() {
    SaveMap amounts;
    for (const auto& [id, amount] : currencyAmounts) amounts.add(id, amount);
    return SaveMap{{"amounts", std::move(amounts)}};
}

bool CurrencyManager::LoadSave() {
    auto* saves = SaveManager::Exists() ? SaveManager::Instance() : nullptr;
    if (!saves) return false;
    const nlohmann::json& section = saves->LoadSave(this);
    // False lets awake() set the starting amounts; the damaged section below sets them itself and
    // returns true.
    if (section.is_null()) return false;
    const auto amounts = section.is_object() ? section.find("amounts") : section.end();
    if (amounts == section.end() || !amounts->is_object()) {
        engine::log::error(
            "[CurrencyManager] LoadSave : The saved section has no \"amounts\" object; every currency starts "
            "from its starting amount");
        SetStartingValues();
        return true;
    }
    for (const auto& [id, value] : amounts->items()) {
        // An id that is no longer configured is dropped, so the next Save() does not write it.
        if (!FindInfo(id)) continue;
        // A balance is a 32-bit number; anything else is reported, never narrowed.
        const bool whole = value.is_number_integer() || value.is_number_unsigned();
        // The unsigned test comes first because nlohmann::json counts unsigned numbers as integers
        // too: 18446744073709551615 read as a signed 64-bit number would become -1 and pass
        // fitsInt(). A fraction such as 2.5 is not whole.
        if (!whole || (value.is_number_unsigned() && value.get<std::uint64_t>() > std::numeric_limits<int>::max()) ||
            (value.is_number_integer() && !fitsInt(value.get<std::int64_t>()))) {
            engine::log::error(
                "[CurrencyManager] LoadSave : The saved amount of \"{}\" is not a 32-bit integer: {}; it starts "
                "from its starting amount",
                id, engine::describeJson(value));
            continue;
        }
        SetAmount(id, value.get<int>());
    }
    // A configured currency always has a balance: one the save lacks (added
    // to the settings later, or its key damaged) starts from its starting amount.
    for (const auto& info : currencyInfos) {
        if (FindAmount(info.id)) continue;
        // An amount that is present but was refused has been reported in the loop above, so it is
        // not reported twice.
        if (!amounts->contains(info.id))
            engine::log::error(
                "[CurrencyManager] LoadSave : The save has no amount of \"{}\"; it starts from its starting amount",
                info.id);
        SetAmount(info.id, info.startingAmount);
    }
    return true;
}

void CurrencyManager::SetStartingValues() {
    for (const auto& info : currencyInfos) SetAmount(info.id, info.startingAmount);
}

int CurrencyManager::GetAmount(const std::string& currencyId) {
    if (!CheckCurrencyExists(currencyId)) return 0;
    return *FindAmount(currencyId);
}

bool CurrencyManager::TrySpend(const std::string& currencyId, int amount) {
    if (!CheckCurrencyExists(currencyId)) return false;
    // Spending the whole balance is allowed: 10 out of 10 leaves 0, while 11 out of 10 changes
    // nothing and may ask for the popup.
    if (*FindAmount(currencyId) >= amount) {
        // Widened before the sign changes, since the negative of the lowest int does not fit an
        // int.
        return ChangeCurrency(currencyId, -static_cast<std::int64_t>(amount));
    }
    const Settings& settings = FindInfo(currencyId)->settings;
    if (settings.showNotEnoughCurrencyPopup)
        if (auto* rt = engine::Runtime::currentOrNull())
            if (auto* requests = NotEnoughCurrencyRequests::of(*rt))
                requests->requested.notify(settings.notEnoughCurrencyPopupId, settings);
    return false;
}

void CurrencyManager::Give(const std::string& currencyId, int amount) {
    if (CheckCurrencyExists(currencyId)) ChangeCurrency(currencyId, amount);
}

void CurrencyManager::Give(const std::string& data) {
    const std::string_view text = trim(data);
    const auto separator = text.find(';');
    // Exactly one semicolon is accepted, so "hints;5;1" is refused. Spaces around the amount are
    // ignored, but one before the semicolon stays part of the id: "hints ;5" looks for "hints ".
    if (separator == std::string_view::npos || text.find(';', separator + 1) != std::string_view::npos) {
        engine::log::error(
            "[CurrencyManager] Give(string data) : Data format incorrect: \"{}\", should be "
            "\"id;amount\"",
            data);
        return;
    }
    const std::optional<int> amount = parseInt(text.substr(separator + 1));
    if (!amount) {
        engine::log::error("[CurrencyManager] Give(string data) : Amount must be an integer, given data: \"{}\"", data);
        return;
    }
    const std::string id(text.substr(0, separator));
    if (CheckCurrencyExists(id)) ChangeCurrency(id, *amount);
}

const CurrencyManager::CurrencyInfo* CurrencyManager::FindInfo(const std::string& id) const {
    for (const auto& info : currencyInfos)
        if (info.id == id) return &info;
    return nullptr;
}

// Use the pointer at once: SetAmount() may append to the container it points into.
int* CurrencyManager::FindAmount(const std::string& id) {
    for (auto& [key, amount] : currencyAmounts)
        if (key == id) return &amount;
    return nullptr;
}

void CurrencyManager::SetAmount(const std::string& id, int amount) {
    if (int* existing = FindAmount(id)) *existing = amount;
    else currencyAmounts.emplace_back(id, amount);
}

bool CurrencyManager::CheckCurrencyExists(const std::string& id) {
    // Both must be found, because callers go on to dereference FindInfo() or FindAmount() without
    // a test.
    if (FindInfo(id) && FindAmount(id)) return true;
    engine::log::error("[CurrencyManager] TrySpend : The given currencyId \"{}\" does not exist", id);
    return false;
}

bool CurrencyManager::ChangeCurrency(const std::string& id, std::int64_t amount) {
    int& balance = *FindAmount(id);
    // amount is 64-bit, so the sum is too: 2147483647 plus 1 gives 2147483648 and is refused below
    // instead of overflowing.
    const std::int64_t result = balance + amount;
    // A 32-bit balance cannot hold it: wrapping round would turn a fortune into a debt.
    if (!fitsInt(result)) {
        engine::log::error(
            "[CurrencyManager] The balance of \"{}\" ({}) cannot change by {}: the result is outside "
            "the 32-bit range; it stays as it is",
            id, balance, amount);
        return false;
    }
    balance = static_cast<int>(result);
    // The balance is stored first, so a listener that calls GetAmount() reads the new one. A
    // change of 0 notifies as well.
    OnCurrencyChanged.notify(id);
    return true;
}

}  // namespace Quillon
