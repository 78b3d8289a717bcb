/*
 * Subscribes to the Button on the same object at start and tries one spend per click; without a
 * Button it does nothing.
 */
#include "demo/demo_spend_on_click.h"

#include "engine/object.h"
#include "engine/ui/controls/button.h"
#include "framework/currency/currency_manager.h"

namespace Quillon {

void DemoSpendOnClick::visitFields(engine::FieldVisitor& v) {
    v.field("currencyId", currencyId);
    v.field("amount", amount);
}

void DemoSpendOnClick::start() {
    if (auto* button = object().getComponent<engine::Button>())
        click_ = button->onClick.subscribe([this] {
            // The manager is looked up at each click, so it need not exist at start.
            if (CurrencyManager::Exists()) CurrencyManager::Instance()->TrySpend(currencyId, amount);
        });
}

}  // namespace Quillon
