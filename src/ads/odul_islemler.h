// OdulIslemler: turns an owed reward (GameInfo::odulDurum() 1) into hints.
// Every 51st frame it tests the reward kind GameInfo::OdulAdet():
//   3 or 1 - granted as soon as it is owed;
//   2      - granted only through the get-reward control: while odulAlButon
//            is shown (and control1 on), which the grant then hides;
//   other  - nothing (0 after a grant).
// A grant gives OdulAdet hints with CurrencyManager::TrySpend("hints", -n)
// and sets OdulAdet to 0. In the same frame, once per grant cycle, the
// get-reward control is shown when the player has no hints left and a
// rewarded video is ready.
//
// Scene fields: odulAlButon, popUpManager (kept, unused), control1 (true),
// control2 (true), counter (0).
#pragma once
#include "engine/behaviour.h"
#include "engine/handle.h"

namespace ads {

class OdulIslemler : public engine::Behaviour {
public:
    static constexpr int kFramesBetweenTests = 50;  // the test runs on every 51st frame
    static constexpr const char* kHints = "hints";

    engine::Ref<engine::Object> odulAlButon;
    engine::Ref<engine::Object> popUpManager;
    bool control1 = true;
    bool control2 = true;
    int counter = 0;

    void visitFields(engine::FieldVisitor& v) override;
    void update() override;

private:
    // Whether the owed reward is due now; consumes odulDurum when it is.
    bool takeOwedReward();
    void grant();
};

}  // namespace ads
