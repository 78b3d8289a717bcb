// DemoSpendOnClick: a button that tries to spend an amount of a currency;
// a short balance opens the currency's not-enough popup.
//
//   { "type": "Button" }, { "type": "framework.demo.SpendOnClick", "currencyId": "hints", "amount": 5 }
#pragma once
#include <string>

#include "engine/behaviour.h"
#include "platform/support/listener_list.h"

namespace Quillon {

class DemoSpendOnClick : public engine::Behaviour {
public:
    std::string currencyId;
    int amount = 1;

    void visitFields(engine::FieldVisitor& v) override;
    void start() override;
    void onDestroy() override { click_.reset(); }

private:
    platform::Subscription click_;
};

}  // namespace Quillon
