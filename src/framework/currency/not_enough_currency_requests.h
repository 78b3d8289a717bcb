// NotEnoughCurrencyRequests: how a failed spend reaches whoever shows popups,
// one channel per runtime (registerFrameworkComponents adds it, and the
// popups area listens on it to open the popup through its popup manager).
// Holding it in the runtime rather than in a static keeps runtimes apart: a
// listener added in one never hears the spends of the next.
//
//   auto* requests = Quillon::NotEnoughCurrencyRequests::of(rt);
//   platform::Subscription sub = requests->requested.subscribe(
//       [](const std::string& popupId, const Quillon::CurrencyManager::Settings& settings) { ... });
#pragma once
#include <string>

#include "engine/engine_system.h"
#include "engine/runtime.h"
#include "framework/currency/currency_manager.h"
#include "platform/support/listener_list.h"

namespace Quillon {

class NotEnoughCurrencyRequests : public engine::EngineSystem {
public:
    // (popup id, the currency's settings) for each failed spend of a currency
    // set up to show its not-enough popup.
    platform::ListenerList<const std::string&, const CurrencyManager::Settings&> requested;

    // The runtime's channel; nullptr when the framework is not installed in it.
    static NotEnoughCurrencyRequests* of(engine::Runtime& rt) { return rt.system<NotEnoughCurrencyRequests>(); }
};

}  // namespace Quillon
