#include "framework/currency/currency_components.h"

#include "engine/component_registry.h"
#include "framework/currency/currency_manager.h"
#include "framework/currency/currency_text.h"

namespace Quillon {

void registerCurrencyComponents(engine::ComponentRegistry& r) {
    r.add<CurrencyManager>("framework.CurrencyManager");
    r.add<CurrencyText>("framework.CurrencyText");
}

}  // namespace Quillon
