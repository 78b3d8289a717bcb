// GameInfo's ad operations: the stable entry points screens call; the ad
// manager in reklamManager does the work.
#include "core/clock_rules.h"
#include "core/game_info.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/text.h"

namespace core {
namespace {

constexpr const char* kDeveloperNameObject = "DeveloperName";
// Shown where the banner would be while there is no network (and so no banner).
constexpr const char* kOfflineBannerText = "** Bopz All Mods * Bopz Sing and Dance **\n____Orvel Games____";

}  // namespace

void GameInfo::Show_AppOpenAd() {
    FullAdClicked() = 0;
    AppBackground() = 0;
    if (auto& m = reklamManager()) m->ShowAd_AppOpen();
}

void GameInfo::ShowInterstitial() {
    if (auto& m = reklamManager()) m->ShowAd_Interstial();
}

void GameInfo::ShowRewardedAd() {
    if (auto& m = reklamManager()) m->ShowAd_Rewarded();
}

bool GameInfo::OdulluVideoHazirmi() {
    auto& m = reklamManager();
    return m && m->CanShowRewardedAd();
}

void GameInfo::SetOdulHakedildi(bool value) { OdulHakedildi() = value; }

void GameInfo::SetAdBreakColorModNumber(int colorsCount) {
    // Pictures with more colours get ad breaks more often, in colours finished.
    struct Band {
        int minColors;
        int interval;
    };
    static constexpr Band kBands[] = {{101, 25}, {72, 21}, {52, 17}, {32, 14}, {13, 10}};
    for (const Band& b : kBands) {
        if (colorsCount >= b.minColors) {
            AdBreakColorModNumber() = b.interval;
            return;
        }
    }
    // 12 colours or fewer: the interval stays as it is.
}

void GameInfo::ReklamIzlemeModuBelirle() {
    int& day = ReklamIzlenecekGun();
    day = lockDayResidue(engine::Runtime::current().localNow().day, ReklamYogunlugu());
    engine::log::info("ReklamIzlenecekGun : {}", day);
}

void GameInfo::BannerTextGizle() {
    const bool online = internetVar();
    engine::Object* label = engine::Runtime::current().find(kDeveloperNameObject);
    if (!label) return;
    if (auto* text = label->getComponent<engine::Text>()) text->text = online ? "" : kOfflineBannerText;
}

}  // namespace core
