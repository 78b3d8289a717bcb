#include "framework/currency/currency_components.h"

#include "engine/component_registry.h"
#include "framework/currency/currency_manager.h"
#include "framework/currency/currency_text.h"

namespace Quillon {

void registerCurrencyComponents(engine::ComponentRegistry& r) {
    // Controls give through "Give" with "id;amount" as the call's argument.
    r.add<CurrencyManager>("framework.CurrencyManager")
        .method("Give", static_cast<void (CurrencyManager::*)(const std::string&)>(&CurrencyManager::Give));
    r.add<CurrencyText>("framework.CurrencyText");
}

}  // namespace Quillon
