/*
 * Writes the balance once at start and again on every currency notice, without looking at which
 * currency changed.
 */
#include "coloring/screens/hint_button.h"

#include <string>

#include "framework/currency/currency_manager.h"

namespace coloring {

void HintButton::visitFields(engine::FieldVisitor& v) { v.field("hintAmountText", hintAmountText); }

void HintButton::start() {
    UpdateUI();
    // The callback captures this, so the subscription is kept in a member to tie it to the
    // component.
    if (Quillon::CurrencyManager* currency = Quillon::CurrencyManager::Instance())
        currencyChanged_ = currency->OnCurrencyChanged.subscribe([this](const std::string&) { UpdateUI(); });
}

void HintButton::UpdateUI() {
    Quillon::CurrencyManager* currency = Quillon::CurrencyManager::Instance();
    if (!currency) return;
    if (engine::Text* text = hintAmountText.get()) text->text = std::to_string(currency->GetAmount(kHintsCurrency));
}

}  // namespace coloring
