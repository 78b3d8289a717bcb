// CurrencyText: shows one currency's balance in the text label on its own
// object, refreshed whenever that currency changes.
//
//   { "type": "Text" },
//   { "type": "framework.CurrencyText", "currencyId": "hints", "displayZeroString": true, "zeroString": "+" }
//
// With displayZeroString a balance of 0 shows zeroString instead of "0". The
// label listens through a subscription that ends with it, so a destroyed
// label is never called.
#pragma once
#include <string>

#include "engine/behaviour.h"
#include "engine/handle.h"
#include "platform/support/listener_list.h"

namespace engine {
class Text;
}

namespace Quillon {

class CurrencyText : public engine::Behaviour {
public:
    std::string currencyId;
    bool displayZeroString = false;
    std::string zeroString;

    void visitFields(engine::FieldVisitor& v) override;
    void start() override;
    void onDestroy() override;

    // Shows the current balance (or zeroString).
    void Refresh();

private:
    engine::Ref<engine::Text> uiText;
    platform::Subscription changed_;
};

}  // namespace Quillon
