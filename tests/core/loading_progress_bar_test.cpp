// The loading screen: its interstitial rule, its 1.5 seconds, and its
// one-frame exit once an interstitial has been shown in the process.
#include "core/core_fixture.h"
#include "engine/animation/particle_effect.h"
#include "engine/object.h"

namespace {

using core::GameInfo;
using coretest::CoreTest;

class Loading : public CoreTest {
protected:
    // The base SetUp has to run first, since it creates the folder the scenes are written to.
    // Derived tests find the runtime already started with both scenes in place.
    void SetUp() override {
        CoreTest::SetUp();
        // playOnAwake is off, so the particles can play only if the bar starts them.
        writeScene("LoadingScene", R"({"objects": [
          {"name": "Progress Bar Particles", "components": [{"type": "ParticleEffect", "playOnAwake": false}]},
          {"name": "Bar", "components": [{"type": "Slider"}, {"type": "ProgressBar"}]}]})");
        writeScene("PlayMod", R"({"objects": [{"name": "Play"}]})");
        start();
        // start() resets this object, so the call has to follow it. Without it the frame counts
        // below would not rest on 20 frames a second.
        core::GlobalVariable::Instance();  // 20 frames a second, as at start-up
    }
    // Frames until "PlayMod" is the scene (at most `limit`), -1 if it never is.
    int framesUntilPlayMod(int limit) {
        // The scene is checked after each frame, so the result counts frames run, beginning with
        // 1.
        for (int n = 1; n <= limit; ++n) {
            frames(1);
            if (sceneName() == "PlayMod") return n;
        }
        return -1;
    }
};

TEST_F(Loading, FillsForOneAndAHalfSecondsThenLoadsThePlayScreen) {
    auto& ads = fakeAds();
    loadScene("LoadingScene");
    frames(1);
    auto* particles = rt().find("Progress Bar Particles")->getComponent<engine::ParticleEffect>();
    EXPECT_TRUE(particles->isPlaying()) << "the particles play while the bar moves";
    // The 1 is the frame already run above to look at the particles.
    int n = 1 + framesUntilPlayMod(100);
    // 0.75 of the bar at 0.5 per second, 20 frames a second: 30 frames of filling.
    EXPECT_GE(n, 30);
    EXPECT_LE(n, 32);
    EXPECT_EQ(GameInfo::GecisReklamGosterimAdedi(), 1);
    EXPECT_TRUE(logged("ProgressBar-Start targetFrameRate:20"));
    EXPECT_EQ(ads.interstitialShows, 0) << "offline: no interstitial";
}

TEST_F(Loading, InterstitialRequestFollowsTheIntroAdAndTheNetwork) {
    struct Case {
        bool introShowedAd;
        bool online;
        int shows;
    };
    for (Case c : {Case{false, true, 1}, Case{false, false, 0}, Case{true, true, 0}, Case{true, false, 0}}) {
        // The restart brings the counters and flags back to their initial values. It also drops
        // the frame rate and the fake, so both are set up again before the loading scene runs.
        start();
        core::GlobalVariable::Instance();
        auto& ads = fakeAds();
        GameInfo::ilkAcilisReklamiGosterildi() = c.introShowedAd;
        GameInfo::internetVar() = c.online;
        loadScene("LoadingScene");
        frames(1);
        EXPECT_EQ(ads.interstitialShows, c.shows) << c.introShowedAd << c.online;
        EXPECT_FALSE(GameInfo::ilkAcilisReklamiGosterildi()) << "cleared by the first loading screen";
        EXPECT_EQ(GameInfo::GecisReklamGosterimAdedi(), 1);
    }
}

// The first loading screen uses up the intro flag, so the second finds it cleared and asks. The
// counter rises on both, with or without a request, and ends at 2.
TEST_F(Loading, AfterTheIntroAdOnlyTheSecondLoadingScreenAsksForAnInterstitial) {
    auto& ads = fakeAds();
    GameInfo::ilkAcilisReklamiGosterildi() = true;
    GameInfo::internetVar() = true;
    loadScene("LoadingScene");
    ASSERT_GT(framesUntilPlayMod(100), 0);
    EXPECT_EQ(ads.interstitialShows, 0);
    loadScene("LoadingScene");
    ASSERT_GT(framesUntilPlayMod(100), 0);
    EXPECT_EQ(ads.interstitialShows, 1);
    EXPECT_EQ(GameInfo::GecisReklamGosterimAdedi(), 2);
}

TEST_F(Loading, OnceAnInterstitialWasShownItLeavesInTheFirstFrameAndUnpauses) {
    GameInfo::gecisReklamGosteriliyor() = true;
    // At time scale 0 a bar filled by scaled time would never move, so the exit must not wait for
    // it. The exit has to set the scale back to 1 as well, or the play screen would start paused.
    rt().time().timeScale = 0;
    loadScene("LoadingScene");
    EXPECT_EQ(framesUntilPlayMod(5), 1);
    EXPECT_EQ(rt().time().timeScale, 1);
}

}  // namespace
