// The exit popups: which one opens for the connection at the moment of the
// call, what closes them, the advertised app and its store link, quitting
// only on Android, and the way to the other-apps screen.
#include "engine/shipped_json.h"
#include "engine/ui/image.h"
#include "platform/testing/scripted_ad_service.h"
#include "popups/advertised_app_pick.h"
#include "popups/oyundan_cikis_manager.h"
#include "popups_fixture.h"

namespace {

using core::GameInfo;

// Both popups start inactive, so the tests reach them through object(), which finds inactive
// objects too.
constexpr const char* kOffline = "OyundanCikisManager/OyundanCikisPopUp";
constexpr const char* kOnline = "OyundanCikisManager/OyundanCikisPopUpInternetli";

// Puts the shipped exit manager alone into a Home scene and drives it by direct calls or by taps
// on its popups.
class ExitPopups : public popupstest::PopupsTest {
protected:
    // The app must start first, because that registers the component types which the scene names.
    // A frame then runs before the test looks at the result.
    void open(const std::string& platformName = "Android") {
        startApp(platformName);
        // The home screen's exit manager as it ships.
        writeScene("Home", enginetest::shippedObjects("scenes/YeniAcilisEkran.json", {"OyundanCikisManager"}).dump());
        loadScene("Home");
        frames(1);
    }
    // Looked up on each call, so it is the manager of the scene loaded last, even after a second
    // open().
    popups::OyundanCikisManager& manager() {
        return *rt().find("OyundanCikisManager")->getComponent<popups::OyundanCikisManager>();
    }
    // object() throws for an unknown path, so a misspelt one cannot pass for a closed popup.
    bool shown(const char* path) { return object(path).activeSelf(); }
    void panelAc() {
        manager().PanelAc();
        frames(1);
    }
};

TEST(AdvertisedAppPick, TheOnlyOtherAppIsTakenAfterFourRepeatDraws) {
    engine::Random rng(5);
    struct Case {
        int previous;
        int repeats;
    };
    // With three entries, 0 is the developer page and 1 is this app, which leaves 2. When 2 was
    // also the previous one, each redraw gives 2 again until kMaxRepeatDraws ends the loop; with
    // -1 or 0 as the previous one, the first draw already differs.
    for (Case c : {Case{-1, 0}, Case{2, popups::kMaxRepeatDraws}, Case{0, 0}}) {
        popups::AdvertisedAppPick pick = popups::pickAdvertisedApp(3, 1, c.previous, rng);
        EXPECT_EQ(pick.index, 2) << c.previous;
        EXPECT_EQ(pick.repeatDraws, c.repeats) << c.previous;
        EXPECT_EQ(pick.candidates, std::vector<int>{2});
    }
}

TEST(AdvertisedAppPick, NeverTheDeveloperPageOrThisAppAndNothingWithoutOtherApps) {
    engine::Random rng(9);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        popups::AdvertisedAppPick pick = popups::pickAdvertisedApp(6, 1, 3, rng);
        EXPECT_LE(pick.repeatDraws, popups::kMaxRepeatDraws);
        seen.insert(pick.index);
    }
    // 3, advertised last time, comes back only after four repeat draws in a row.
    for (int index : seen) EXPECT_TRUE(index >= 2 && index <= 5) << index;
    // Index 3 is allowed but not required. With four candidates drawn evenly it needs five hits in
    // a row, 1 in 4^5 = 1024 for each pick, so 200 picks will often miss it.
    for (int index : {2, 4, 5}) EXPECT_TRUE(seen.count(index)) << index;
    // Up to two entries hold nothing beyond the developer page and this app, so there is no
    // candidate and the index is -1.
    for (int count : {0, 1, 2}) EXPECT_EQ(popups::pickAdvertisedApp(count, 1, -1, rng).index, -1) << count;
}

TEST_F(ExitPopups, TheConnectionAtTheMomentOfTheCallChoosesThePopup) {
    open();
    EXPECT_FALSE(shown(kOffline));
    EXPECT_FALSE(shown(kOnline));
    GameInfo::internetVar() = false;
    panelAc();
    EXPECT_TRUE(shown(kOffline));
    EXPECT_TRUE(GameInfo::OyundanCikisPopUpAcikInternetsiz());
    EXPECT_FALSE(shown(kOnline));
    EXPECT_TRUE(logged("OyundanCikisPopUp-PanelAc - 1"));
    EXPECT_TRUE(logged("OyundanCikisPopUp-PanelAc - 2"));
    manager().PanelKapat();
    EXPECT_FALSE(shown(kOffline));

    GameInfo::internetVar() = true;
    panelAc();
    EXPECT_TRUE(shown(kOnline));
    EXPECT_TRUE(GameInfo::OyundanCikisPopUpAcikInternetli());
    EXPECT_FALSE(shown(kOffline));
    // The drawn index is stored as the previous one for the next opening. It is sure to be 2, the
    // only other app in the list.
    EXPECT_EQ(GameInfo::oncekiRasgeleCikisIndex(), 2);
}

TEST_F(ExitPopups, AConnectionLostWhileOnlineOpensTheOfflineOneTooAndClosingTakesTheOnlineFirst) {
    open();
    GameInfo::internetVar() = true;
    panelAc();
    // Losing the connection does not close the online popup. The next PanelAc() opens the offline
    // one as well, and each PanelKapat() then closes one popup, so two calls are needed.
    GameInfo::internetVar() = false;
    panelAc();
    EXPECT_TRUE(shown(kOnline));
    EXPECT_TRUE(shown(kOffline));
    manager().PanelKapat();
    EXPECT_FALSE(shown(kOnline));
    EXPECT_TRUE(shown(kOffline));
    manager().PanelKapat();
    EXPECT_FALSE(shown(kOffline));
    EXPECT_FALSE(GameInfo::OyundanCikisPopUpAcikInternetsiz() || GameInfo::OyundanCikisPopUpAcikInternetli());
}

TEST_F(ExitPopups, TheOnlinePopupRedrawsItsAppOnEveryOpenAndShowsItsPicture) {
    open();
    GameInfo::internetVar() = true;
    panelAc();
    auto& online = *object(kOnline).getComponent<popups::OyundanCikisPopUpInternetli>();
    EXPECT_EQ(online.rasgeleUygulamaIndexi, 2);
    EXPECT_EQ(online.counter, 0);
    EXPECT_EQ(online.uygulamalarArray, std::vector<int>{2});
    auto* picture = object(std::string(kOnline) + "/Panel/Reklam").getComponent<engine::Image>();
    ASSERT_NE(picture->sharedTexture(), nullptr);
    // Taking the texture away makes the second pick visible: if an open popup skipped it, the
    // picture would stay null.
    picture->setTexture(nullptr);
    panelAc();  // already open: it still picks (and shows) again
    EXPECT_NE(picture->sharedTexture(), nullptr);
    EXPECT_EQ(online.counter, 0);
}

TEST_F(ExitPopups, TheOfflinePopupHidesTheBannerWhileOpenAndTheOnlinePopupLeavesItAlone) {
    open();
    // The reference cast throws if the app runs with another ad service, so the test cannot go on
    // with a wrong one.
    auto& ads = dynamic_cast<platform::ScriptedAdService&>(*rt().services().ads);
    GameInfo::bannerView() = ads.createBannerView("banner", platform::AdSize{320, 50}, platform::AdPosition::Bottom);
    // The popups find the banner through GameInfo; this copy of the handle keeps the checks on the
    // same banner.
    const platform::BannerView banner = GameInfo::bannerView();
    GameInfo::internetVar() = false;
    panelAc();
    EXPECT_TRUE(ads.bannerHidden(banner));
    manager().PanelKapat();
    EXPECT_FALSE(ads.bannerHidden(banner));

    GameInfo::internetVar() = true;
    panelAc();
    EXPECT_FALSE(ads.bannerHidden(banner));
    manager().PanelKapat();
    EXPECT_FALSE(ads.bannerHidden(banner));
}

TEST_F(ExitPopups, BackgroundClosesOnlyTheOfflinePopupAndNoClosesBoth) {
    open();
    GameInfo::internetVar() = true;
    panelAc();
    frames(1);
    // A point near the screen's corner lies outside the panel, so the tap reaches the background.
    tapAt(20, 20);
    EXPECT_TRUE(shown(kOnline));
    tap(std::string(kOnline) + "/Panel/HayirButon");
    EXPECT_FALSE(shown(kOnline));

    GameInfo::internetVar() = false;
    panelAc();
    frames(1);
    tapAt(20, 20);
    EXPECT_FALSE(shown(kOffline));
    panelAc();
    frames(1);
    tap(std::string(kOffline) + "/Panel/HayirButon");
    EXPECT_FALSE(shown(kOffline));
}

TEST_F(ExitPopups, YesQuitsOnAndroidOnly) {
    // The app is started anew for each platform, so the quit request made on Android does not
    // carry over to the second round.
    for (const char* platformName : {"Android", "WindowsPlayer"}) {
        open(platformName);
        GameInfo::internetVar() = false;
        panelAc();
        frames(1);
        tap(std::string(kOffline) + "/Panel/EvetButon");
        EXPECT_EQ(rt().quitRequested(), std::string(platformName) == "Android") << platformName;
        // Yes leaves the popup open on both platforms, also where it does not quit.
        EXPECT_TRUE(shown(kOffline)) << platformName;
    }
}

TEST_F(ExitPopups, TheAdPictureOpensTheAdvertisedAppsStorePageAndLogsTheLinkFirst) {
    open();
    GameInfo::internetVar() = true;
    panelAc();
    frames(1);
    tap(std::string(kOnline) + "/Panel/Reklam");
    // Index 2 is the one app that can be advertised here. Its stored address is the part of the
    // link after the question mark.
    const std::string link = "market://details?" + GameInfo::UygulamaPaketAdresleri()[2];
    EXPECT_EQ(openedLinks(), std::vector<std::string>{link});
    EXPECT_TRUE(logged(link));
}

TEST_F(ExitPopups, TheOtherAppsButtonLeavesForTheOtherAppsScreen) {
    open();
    GameInfo::internetVar() = true;
    panelAc();
    frames(1);
    tap(std::string(kOnline) + "/Panel/DigerUygulamalarButon");
    EXPECT_EQ(sceneName(), "DigerUygulamalar");
    // The open flag lives in GameInfo, not in the scene, so it would survive the change of screen
    // if leaving did not clear it.
    EXPECT_FALSE(GameInfo::OyundanCikisPopUpAcikInternetli());
}

}  // namespace
