// The launch overlay: how long it waits for an app-open ad on the first
// launch, how fast it closes on later visits, and what it sets.
#include "core/core_fixture.h"
#include "engine/animation/particle_effect.h"
#include "engine/object.h"
#include "engine/ui/controls/slider.h"

namespace {

using core::GameInfo;
using coretest::CoreTest;

// IntroBar carries both the Slider and the IntroProgressBar that reads it, and its Fill child
// starts with anchorMax x at 0, so a wider fill can only come from the slider. ForAppOpenAd starts
// inactive and Particles has playOnAwake off, so finding either one switched on shows that the
// intro did it.
constexpr const char* kIntroScene = R"({"objects": [
  {"name": "StartUp", "components": [{"type": "StartUpIslemler"}]},
  {"name": "ForAppOpenAd", "active": false},
  {"name": "IntroPanel"},
  {"name": "Particles", "components": [{"type": "ParticleEffect", "playOnAwake": false}]},
  {"name": "IntroBar",
   "components": [{"type": "Slider", "fillRect": {"ref": "IntroBar/Fill"}},
                  {"type": "IntroProgressBar", "slider": {"ref": "IntroBar", "component": "Slider"},
                   "forAppOpenAd": {"ref": "ForAppOpenAd"}, "introPanel": {"ref": "IntroPanel"},
                   "particleSys": {"ref": "Particles", "component": "ParticleEffect"}}],
   "children": [{"name": "Fill", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 1]}}]}
]})";

class Intro : public CoreTest {
protected:
    // Both scenes are written here, but each test calls start() itself before it loads one.
    // "Other" exists so that a test can leave the intro and come back.
    void SetUp() override {
        CoreTest::SetUp();
        writeScene("Intro", kIntroScene);
        writeScene("Other", R"({"objects": [{"name": "X"}]})");
    }
    // The lookup has to include inactive objects, because the closed state to be read is the bar's
    // own object being inactive.
    bool open() { return rt().findIncludingInactive("IntroBar")->activeSelf(); }
    // Frames until the overlay has hidden itself (at most `limit`).
    int framesUntilClosed(int limit) {
        // The count starts at the call, so a caller that has already run frames adds them itself.
        // A result of -1 fails every lower bound used below.
        for (int n = 1; n <= limit; ++n) {
            frames(1);
            if (!open()) return n;
        }
        return -1;
    }
};

TEST_F(Intro, FirstLaunchWithoutAnAdClosesWhenTheBarIsFullAfterFiveSeconds) {
    start();
    auto& ads = fakeAds();
    loadScene("Intro");
    frames(1);
    // The frame counts below depend on this rate: five seconds times 20 is 100 frames.
    ASSERT_EQ(rt().time().targetFrameRate, 20);
    auto* fill = rt().find("IntroBar/Fill");
    ASSERT_NE(fill, nullptr);
    auto* bar = rt().find("IntroBar")->getComponent<engine::Slider>();
    EXPECT_GT(bar->value(), 0);
    EXPECT_FLOAT_EQ(fill->rect().anchorMax.x, bar->value()) << "the fill follows the bar";
    auto* particles = rt().find("Particles")->getComponent<engine::ParticleEffect>();
    EXPECT_TRUE(particles->isPlaying()) << "the particles play while the bar moves";
    // The leading 1 is the frame run before the bar was inspected. If the overlay never closes, n
    // is 1 - 1 = 0 and the lower bound fails.
    int n = 1 + framesUntilClosed(200);
    // 0.2 per second at 20 frames a second: full after 100 frames, closed on the next.
    EXPECT_GE(n, 100);
    EXPECT_LE(n, 102);
    EXPECT_FALSE(rt().findIncludingInactive("IntroPanel")->activeSelf());
    EXPECT_FALSE(GameInfo::uygulamaIlkAcilis());
    EXPECT_FALSE(GameInfo::ilkAcilisReklamiGosterildi());
    EXPECT_EQ(ads.appOpenShows, 0);
    EXPECT_FALSE(rt().findIncludingInactive("ForAppOpenAd")->activeSelf());
    EXPECT_FALSE(particles->isPlaying()) << "and stop when it is full";
}

TEST_F(Intro, AnAdThatBecomesAvailableIsShownOnceAndTheOverlayThenCloses) {
    start();
    auto& ads = fakeAds();
    loadScene("Intro");
    frames(40);  // two seconds without an ad
    EXPECT_TRUE(open());
    ads.openAdAvailable = true;
    // A nonzero start value makes the 0 expected below proof of a reset.
    GameInfo::FullAdClicked() = 1;
    frames(1);
    EXPECT_EQ(ads.appOpenShows, 1);
    EXPECT_TRUE(GameInfo::ilkAcilisReklamiGosterildi());
    EXPECT_TRUE(rt().findIncludingInactive("ForAppOpenAd")->activeSelf());
    EXPECT_EQ(GameInfo::FullAdClicked(), 0);
    EXPECT_EQ(GameInfo::AppBackground(), 0);
    // After 40 frames the bar stands near 0.4, and filling the rest at 0.2 per second would take
    // about 60 more. Closing within 21 therefore shows that the ad cuts the wait short.
    int n = framesUntilClosed(30);
    EXPECT_GT(n, 0);
    EXPECT_LE(n, 21);
    EXPECT_EQ(ads.appOpenShows, 1) << "at most one app-open ad per intro";
    EXPECT_FALSE(GameInfo::uygulamaIlkAcilis());
}

TEST_F(Intro, LaterVisitsCloseWithinAFewFramesAndAskForNoAd) {
    start();
    auto& ads = fakeAds();
    loadScene("Intro");
    // The first visit has to run to its end, since closing is what clears uygulamaIlkAcilis and
    // makes the next load a later visit.
    ASSERT_GT(framesUntilClosed(200), 0);
    loadScene("Other");
    frames(1);
    // With an ad on offer, zero shows means that none was requested, not that none was there.
    ads.openAdAvailable = true;
    loadScene("Intro");
    int n = framesUntilClosed(10);
    EXPECT_GT(n, 0);
    EXPECT_LE(n, 4);
    EXPECT_EQ(ads.appOpenShows, 0);
    EXPECT_FALSE(GameInfo::ilkAcilisReklamiGosterildi());
}

}  // namespace
