/*
 * Turns a currency balance into label text, once at start and again on each change notice for its
 * own id. The subscription is made only if a manager exists at start, and onDestroy drops it
 * because the callback captures this.
 */
#include "framework/currency/currency_text.h"

#include "engine/object.h"
#include "engine/ui/text.h"
#include "framework/currency/currency_manager.h"

namespace Quillon {

void CurrencyText::visitFields(engine::FieldVisitor& v) {
    v.field("currencyId", currencyId);
    v.field("displayZeroString", displayZeroString);
    v.field("zeroString", zeroString);
}

void CurrencyText::start() {
    if (auto* label = object().getComponent<engine::Text>()) uiText = label->ref<engine::Text>();
    else engine::log::warning("[CurrencyText] No text label on '{}'", object().path());
    auto* currency = CurrencyManager::Instance();
    if (!currency) return;
    Refresh();
    changed_ = currency->OnCurrencyChanged.subscribe([this](const std::string& id) {
        if (id == currencyId) Refresh();
    });
}

void CurrencyText::onDestroy() { changed_.reset(); }

void CurrencyText::Refresh() {
    auto* label = uiText.get();
    auto* currency = CurrencyManager::Instance();
    // Covers an object without a label, for which start only warns and still subscribes.
    if (!label || !currency) return;
    const int amount = currency->GetAmount(currencyId);
    label->text = amount == 0 && displayZeroString ? zeroString : std::to_string(amount);
}

}  // namespace Quillon
