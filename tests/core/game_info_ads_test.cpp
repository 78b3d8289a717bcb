// GameInfo's ad operations: what they forward to the ad manager, the fields
// they set themselves, the ad-break interval table and the banner-area text;
// the ad manager GameInfo and the start-up rule get from the installed factory.
#include "core/ad_manager_factory.h"
#include "core/core_fixture.h"
#include "core/start_up_rule.h"
#include "engine/object.h"
#include "engine/ui/text.h"

namespace {

using core::GameInfo;
using coretest::CoreTest;

// The fake must go in after start(), because start() resets the record and would drop it.
// fakeAds() also triggers the record's initialisation, so the values written next are not
// overwritten later.
TEST_F(CoreTest, ShowOperationsForwardToTheAdManagerInUse) {
    start();
    auto& ads = fakeAds();
    // 1 is neither the initial -1 nor the expected 0, and the fake touches no GameInfo field, so
    // the zeros checked below can only come from Show_AppOpenAd itself.
    GameInfo::FullAdClicked() = 1;
    GameInfo::AppBackground() = 1;
    GameInfo::Show_AppOpenAd();
    EXPECT_EQ(GameInfo::FullAdClicked(), 0);
    EXPECT_EQ(GameInfo::AppBackground(), 0);
    GameInfo::ShowInterstitial();
    GameInfo::ShowRewardedAd();
    EXPECT_EQ(ads.appOpenShows, 1);
    EXPECT_EQ(ads.interstitialShows, 1);
    EXPECT_EQ(ads.rewardedShows, 1);
    // The answer changes with the fake's flag between two calls, so it has to be asked of the
    // manager each time and not remembered.
    EXPECT_FALSE(GameInfo::OdulluVideoHazirmi());
    ads.rewardedReady = true;
    EXPECT_TRUE(GameInfo::OdulluVideoHazirmi());
}

// No fake here: the manager is the one start() installs through the ads components. Nothing has
// been loaded yet, so the show request becomes a load, which the test can see only in the log.
TEST_F(CoreTest, TheAppsAdManagerTurnsShowsOfMissingAdsIntoLoads) {
    start();
    GameInfo::ShowInterstitial();
    EXPECT_FALSE(GameInfo::OdulluVideoHazirmi());
    EXPECT_FALSE(GameInfo::reklamManager()->Is_OpenAdAvailable());
    EXPECT_FALSE(GameInfo::gecisReklamGosteriliyor());
    EXPECT_TRUE(logged("Loading interstitial ad."));
    EXPECT_EQ(&ads::ReklamManager::Instance(), &ads::ReklamManager::Instance());
    // Addresses are compared, not contents: the manager GameInfo owns and the process-wide
    // instance are two objects, so state set on one does not show on the other.
    EXPECT_NE(&ads::ReklamManager::Instance(), GameInfo::reklamManager().get()) << "the one in use is GameInfo's";
}

TEST_F(CoreTest, GameInfoKeepsTheOneManagerTheInstalledFactoryCreates) {
    start();
    int created = 0, touched = 0;
    auto made = std::make_shared<coretest::FakeReklamManager>();
    coretest::FakeReklamManager process;
    // This has to come after start(), which installs the app's factory, and before the first
    // GameInfo access, which calls create. A factory set later would not change the manager
    // already held.
    core::setAdManagerFactory({
        .create =
            [&] {
                ++created;
                return made;
            },
        .instance = [&]() -> core::AdOperations& {
            ++touched;
            return process;
        },
    });
    // GameInfo shares ownership of this object, so a flag set through made is visible through
    // GameInfo::reklamManager().
    made->openAdAvailable = true;
    EXPECT_TRUE(GameInfo::reklamManager()->Is_OpenAdAvailable());
    GameInfo::ShowInterstitial();
    GameInfo::ShowInterstitial();
    EXPECT_EQ(GameInfo::reklamManager().get(), made.get());
    EXPECT_EQ(made->interstitialShows, 2);
    EXPECT_EQ(created, 1) << "created once, while GameInfo initialises";

    // The first call does the work and returns true; the second returns false and leaves the
    // instance alone, which keeps touched at 1.
    EXPECT_TRUE(core::modeStartUpWork());
    EXPECT_FALSE(core::modeStartUpWork());
    EXPECT_EQ(touched, 1) << "the start-up rule touches the process-wide instance once";
    EXPECT_EQ(process.interstitialShows, 0);
}

TEST_F(CoreTest, WithoutAnInstalledAdManagerAdsAreOffAndSaySo) {
    start();
    // start() has just installed the app's factory, so it is cleared here, before the first access
    // below looks for one.
    core::setAdManagerFactory({});
    EXPECT_FALSE(GameInfo::reklamManager());
    EXPECT_TRUE(logged("no ad manager installed: ads are off"));
    // With an empty manager reference these calls must simply return; getting past them without a
    // crash is the check.
    GameInfo::Show_AppOpenAd();
    GameInfo::ShowInterstitial();
    GameInfo::ShowRewardedAd();
    EXPECT_FALSE(GameInfo::OdulluVideoHazirmi());
    EXPECT_TRUE(core::modeStartUpWork()) << "the rest of the start-up work still runs";
}

// The flag starts out false, so true is tried first; otherwise a setter that did nothing would
// pass the first check.
TEST_F(CoreTest, SetOdulHakedildiSetsTheFlag) {
    start();
    GameInfo::SetOdulHakedildi(true);
    EXPECT_TRUE(GameInfo::OdulHakedildi());
    GameInfo::SetOdulHakedildi(false);
    EXPECT_FALSE(GameInfo::OdulHakedildi());
}

TEST_F(CoreTest, AdBreakIntervalFollowsTheColourCount) {
    start();
    // The pairs sit on both sides of each band edge: 13 to 31 colours give 10, 32 to 51 give 14,
    // 52 to 71 give 17, 72 to 100 give 21, and 101 gives 25. The -1 is this table's own mark for
    // "field left as it was", not an interval.
    const std::vector<std::pair<int, int>> cases = {{12, -1}, {13, 10}, {31, 10},  {32, 14},  {51, 14}, {52, 17},
                                                    {71, 17}, {72, 21}, {100, 21}, {101, 25}, {0, -1}};
    for (auto [colors, interval] : cases) {
        // No band yields 55, so an untouched field can be told from a written one: 12 colours
        // leave 55, 13 replace it with 10.
        GameInfo::AdBreakColorModNumber() = 55;
        GameInfo::SetAdBreakColorModNumber(colors);
        EXPECT_EQ(GameInfo::AdBreakColorModNumber(), interval == -1 ? 55 : interval) << colors << " colours";
    }
}

TEST_F(CoreTest, BannerAreaTextShowsTheMakerOnlyWhenOffline) {
    start();
    writeScene("Screen", R"({"objects": [{"name": "DeveloperName", "components": [{"type": "Text", "text": "x"}]}]})");
    writeScene("Bare", R"({"objects": [{"name": "Other"}]})");
    loadScene("Screen");
    // The pointer belongs to an object of "Screen", so it is not read again once "Bare" is loaded.
    auto* label = rt().find("DeveloperName")->getComponent<engine::Text>();
    GameInfo::internetVar() = false;
    GameInfo::BannerTextGizle();
    EXPECT_EQ(label->text, "** Bopz All Mods * Bopz Sing and Dance **\n____Orvel Games____");
    GameInfo::internetVar() = true;
    GameInfo::BannerTextGizle();
    EXPECT_EQ(label->text, "");
    loadScene("Bare");
    GameInfo::BannerTextGizle();  // no label: nothing to do
}

}  // namespace
