// The test ad network on screen: the overlay mirrors the simulated ad service
// (banner strip at the bottom, full-screen overlay with its close button), and
// taps on it reach the service as clicks and closes.
#include "app/test_ad_overlay.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/engine_modules.h"
#include "engine/object.h"
#include "engine/runtime_fixture.h"
#include "engine/ui/text.h"
#include "platform/desktop/simulated_ad_service.h"
#include "platform/testing/test_reachability.h"

namespace {

using platform::AdFormat;

// Fixture that runs the simulated ad service and its overlay on the runtime's own clock. Latency
// and countdowns therefore advance with the frames a test runs, not with real time.
class TestAdOverlayTest : public enginetest::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        engine::installEngineModules(rt());
        writeResource("scenes/Empty.json", R"({"objects": []})");
        std::string error;
        ASSERT_TRUE(rt().loadSceneNow("Empty", error)) << error;
        auto& services = rt().services();
        // Puts the network on before the ad service is created with this reachability, so the
        // tests run as if online.
        static_cast<platform::TestReachability&>(*services.reachability).set(true);
        platform::SimulatedAdOptions options;
        options.clock = [this] { return rt().time().unscaledTime; };
        auto sim = std::make_unique<platform::SimulatedAdService>(*services.mainThread, *services.reachability, options,
                                                                  [](int, std::string_view) {});
        // Keeps a plain pointer before the services take ownership; the overlay refers to the same
        // object.
        ads = sim.get();
        services.ads = std::move(sim);
        rt().addSystem(std::make_unique<app::TestAdOverlay>(rt(), *ads));
    }

    void runSeconds(double s) {
        // The loop below stops within a billionth of a second of this end. Without that margin,
        // rounding in the summed frame times could add one frame and blur the checks made close to
        // a deadline.
        double end = rt().time().unscaledTime + s;
        while (rt().time().unscaledTime + 1e-9 < end) rt().frame();
    }
    // Presses and releases at the object's centre in screen coordinates. One frame after the
    // release would be too few, because the service's callback runs only in the frame after the
    // tap was handled.
    void tap(const std::string& name) {
        engine::Object* o = rt().find(name);
        ASSERT_TRUE(o) << name << " is not on screen";
        engine::Vec2 c = o->localToScreen().apply(o->localRect().center());
        rt().injectEvent({platform::WindowEvent::Type::PointerDown, 0, c.x, c.y});
        frames(1);
        rt().injectEvent({platform::WindowEvent::Type::PointerUp, 0, c.x, c.y});
        frames(2);  // the ad's event reaches listeners at the next frame's drain
    }
    bool onScreen(const std::string& name) { return rt().find(name) != nullptr; }
    // Returns the overlay's testAds section of the runtime's state dump, so tests can check the
    // state as well as the objects on screen.
    nlohmann::json dump() {
        nlohmann::json j;
        rt().dumpSections().at("testAds")(j);
        return j;
    }

    platform::SimulatedAdService* ads = nullptr;
};

TEST_F(TestAdOverlayTest, RewardedAdCountsDownThenGrantsTheRewardAndOffersTheCloseButton) {
    platform::RewardedAd ad;
    // The ad arrives through the callback, so the variable stays empty until the latency has
    // passed: still empty after 0.45 s, filled after 0.55 s.
    ads->loadRewarded("r", {}, [&](platform::RewardedAd a, auto) { ad = a; });
    runSeconds(0.45);
    EXPECT_FALSE(ad) << "the default latency is half a second";
    runSeconds(0.1);
    ASSERT_TRUE(ad);
    EXPECT_EQ(dump()["loaded"]["rewarded"], 1);

    // Collects the callbacks in the order they come, so the test can tell that the reward precedes
    // the close.
    std::vector<std::string> seen;
    ad.onClicked([&] { seen.push_back("clicked"); });
    ad.onClosed([&] { seen.push_back("closed"); });
    ad.show([&](platform::Reward r) { seen.push_back("reward " + std::to_string(int(r.amount)) + " " + r.type); });
    frames(1);
    EXPECT_TRUE(onScreen("TestAdFullScreen"));
    EXPECT_FALSE(onScreen("TestAdClose"));
    EXPECT_EQ(dump()["showing"], "rewarded");
    EXPECT_EQ(dump()["closeButton"], false);
    engine::Object* labelObject = rt().find("TestAds/TestAdFullScreen/Label");
    ASSERT_TRUE(labelObject);
    auto* label = labelObject->getComponent<engine::Text>();
    // The countdown starts at 3 seconds and is checked after a single frame, before it can drop to
    // 2.
    EXPECT_NE(label->text.find("Reward in 3"), std::string::npos) << label->text;

    tap("TestAdFullScreen");
    EXPECT_EQ(seen, std::vector<std::string>{"clicked"}) << "tapping the body is a click";
    // Together with the few frames of the tap this stays short of 3 seconds, so there is no close
    // button yet. The next half second passes the mark and brings the reward and the button
    // together.
    runSeconds(2.5);
    EXPECT_FALSE(onScreen("TestAdClose"));
    runSeconds(0.5);
    EXPECT_EQ(seen.back(), "reward 10 coins");
    EXPECT_TRUE(onScreen("TestAdClose")) << "the close button follows the reward";

    tap("TestAdClose");
    EXPECT_EQ(seen.back(), "closed");
    EXPECT_FALSE(onScreen("TestAdFullScreen"));
    // Once closed, the dump holds null for the ad being shown.
    EXPECT_TRUE(dump()["showing"].is_null());
}

TEST_F(TestAdOverlayTest, BannerIsAStripAtTheBottomAndNoFillShowsNothing) {
    ads->setFill(platform::AdFill::NoFill);
    auto failed = ads->createBannerView("b", {400, 63}, platform::AdPosition::Bottom);
    failed.load({});
    // One second is twice the default latency, so the banner had time to fail. Its state is still
    // loading and no strip appears.
    runSeconds(1);
    EXPECT_FALSE(onScreen("TestAdBanner"));
    EXPECT_EQ(dump()["banner"], "loading");
    // Removes the failed banner before another is created under the same id.
    failed.destroy();

    ads->setFill(platform::AdFill::Fill);
    auto banner = ads->createBannerView("b", {400, 63}, platform::AdPosition::Bottom);
    int clicks = 0;
    banner.onClicked([&] { ++clicks; });
    banner.load({});
    runSeconds(1);
    ASSERT_TRUE(onScreen("TestAdBanner"));
    EXPECT_EQ(dump()["banner"], "visible");
    engine::Object* strip = rt().find("TestAdBanner");
    engine::Rect r = strip->localRect();
    // Taking the larger y and absolute differences makes the checks below independent of which way
    // the local axes map to the screen.
    engine::Vec2 bottomLeft = strip->localToScreen().apply(r.min());
    engine::Vec2 topRight = strip->localToScreen().apply(r.max());
    EXPECT_NEAR(std::max(bottomLeft.y, topRight.y), 1920, 0.5) << "flush with the bottom edge";
    // The requested width of 400 does not limit the strip, which spans all 1080 pixels; only the
    // height of 63 is kept.
    EXPECT_NEAR(std::abs(topRight.x - bottomLeft.x), 1080, 0.5) << "across the whole width";
    EXPECT_NEAR(std::abs(topRight.y - bottomLeft.y), 63, 0.5) << "63 dp at scale 1";
    tap("TestAdBanner");
    EXPECT_EQ(clicks, 1);

    banner.hide();
    frames(1);
    EXPECT_FALSE(onScreen("TestAdBanner"));
    // A hidden banner is reported apart from one that is still loading, though neither has a strip
    // on screen.
    EXPECT_EQ(dump()["banner"], "hidden");
}

}  // namespace
