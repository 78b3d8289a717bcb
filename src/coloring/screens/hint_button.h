// HintButton: shows the player's "hints" balance on the game screen's hint
// button and keeps it current after every change of any currency. The click
// itself is bound to GameScreen.OnHintButtonClicked in the screen content.
//
//   { "type": "HintButton", "hintAmountText": "Badge/Amount" }
#pragma once
#include "engine/behaviour.h"
#include "engine/fields.h"
#include "engine/ui/text.h"
#include "platform/support/listener_list.h"

namespace coloring {

class HintButton : public engine::Behaviour {
public:
    static constexpr const char* kHintsCurrency = "hints";

    engine::ComponentRef<engine::Text> hintAmountText;

    void UpdateUI();

    void visitFields(engine::FieldVisitor& v) override;
    void start() override;

private:
    platform::Subscription currencyChanged_;
};

}  // namespace coloring
