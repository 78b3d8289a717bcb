/*
 * Polls the reward state in GameInfo and pays it out as hints. update() counts frames,
 * takeOwedReward() decides and consumes the owed flag, and grant() pays and starts a new cycle
 * through control1 and control2.
 */
#include "ads/odul_islemler.h"

#include "core/game_info.h"
#include "core/visibility.h"
#include "engine/object.h"
#include "framework/currency/currency_manager.h"

namespace ads {

using core::GameInfo;

void OdulIslemler::visitFields(engine::FieldVisitor& v) {
    v.field("odulAlButon", odulAlButon);
    v.field("popUpManager", popUpManager);
    v.field("control1", control1);
    v.field("control2", control2);
    v.field("counter", counter);
}

void OdulIslemler::update() {
    counter += 1;
    if (counter <= kFramesBetweenTests) return;
    counter = 0;

    if (takeOwedReward()) grant();

    // control2 goes off once the control has been shown and comes back with a grant, so the offer
    // is made once per cycle.
    if (!control2 || !GameInfo::OdulluVideoHazirmi()) return;
    Quillon::CurrencyManager* currency = Quillon::CurrencyManager::Exists() ? Quillon::CurrencyManager::Instance()
                                                                            : nullptr;
    if (!currency || currency->GetAmount(kHints) != 0) return;
    core::setShown(odulAlButon, true);
    control1 = true;
    control2 = false;
}

bool OdulIslemler::takeOwedReward() {
    const int kind = GameInfo::OdulAdet();
    if (kind == 2) {
        // Returning here leaves odulDurum at 1, so the reward stays owed and a later test can
        // still grant it.
        if (!control1 || !core::isShown(odulAlButon) || GameInfo::odulDurum() != 1) return false;
        GameInfo::odulDurum() = 0;
        core::setShown(odulAlButon, false);
        return true;
    }
    if (kind == 3 || kind == 1) {
        if (GameInfo::odulDurum() != 1) return false;
        // Clearing the flag keeps the next test from paying the same reward again.
        GameInfo::odulDurum() = 0;
        return true;
    }
    return false;
}

void OdulIslemler::grant() {
    control1 = false;
    control2 = true;
    // Spending a negative amount gives it; without the currency the grant is lost.
    if (Quillon::CurrencyManager::Exists())
        Quillon::CurrencyManager::Instance()->TrySpend(kHints, -GameInfo::OdulAdet());
    // Reset only after the payment, which reads it: an amount of 2 calls TrySpend with -2 and adds
    // two hints.
    GameInfo::OdulAdet() = 0;
}

}  // namespace ads
