// The play screen's motion: the dance controller by character number, the
// colour panels' periods, list trimming, and the back button.
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "soundtest/animasyon_panel.h"
#include "soundtest/button_manager.h"
#include "soundtest/color_changer.h"
#include "soundtest_fixture.h"

namespace {

using core::GameInfo;

// Small scenes are opened and advanced frame by frame to check what the play screen's moving parts
// do and when. Opening a scene already runs frame 1, in which behaviours start, and the colour
// tests count on from there, so their expected frame numbers depend on that one frame. The
// remaining tests compare the state after opening, or after a press of Back, directly.
class Motion : public soundtesttest::SoundTestRuntime {
protected:
    void SetUp() override {
        SoundTestRuntime::SetUp();
        startApp();
    }
    // Overwrites the same scene on each call, so a test can open several variants in turn.
    void open(const std::string& json) {
        writeScene("Screen", json);
        loadScene("Screen");
        frames(1);
    }
    // The frames in which the image's colour changed, the frame in which the
    // behaviour started (open()) being frame 1, up to frame `last`.
    std::vector<int> changesUpTo(const std::string& path, int last, std::vector<engine::Color>* colours = nullptr) {
        // Counting starts at 2 because open() has run frame 1; a colour set on start is therefore
        // the baseline and is not listed. A change to the very same colour cannot be seen.
        auto& image = component<engine::Image>(path);
        std::vector<int> changed;
        engine::Color before = image.color;
        for (int f = 2; f <= last; ++f) {
            frames(1);
            if (!(image.color == before)) {
                changed.push_back(f);
                if (colours) colours->push_back(image.color);
            }
            // Moves the baseline on each frame, so a lasting new colour is reported once.
            before = image.color;
        }
        return changed;
    }
};

TEST_F(Motion, DanceOfTheChosenCharacterIsAssignedAndItsResourceReleased) {
    // Chosen before the scene opens. Dancer follows this number, while Preview takes the 12 from
    // its own resimNo, so the two must end with different clips.
    GameInfo::SecilenResimNo() = 7;
    open(R"({"objects": [
      {"name": "Dancer", "components": [{"type": "Animator"}, {"type": "Animasyon"}]},
      {"name": "Preview", "components": [{"type": "Animator"}, {"type": "MainAnimasyon", "resimNo": 12}]}]})");
    for (auto [path, clip] : {std::pair{"Dancer", "Animations/Clips/7"}, std::pair{"Preview", "Animations/Clips/12"}}) {
        auto& animator = component<engine::Animator>(path);
        // An ASSERT, because the controller is dereferenced right after.
        ASSERT_TRUE(animator.controller()) << path;
        EXPECT_EQ(animator.controller()->resourcePath(), clip);
        EXPECT_TRUE(animator.isPlaying()) << path;
        // The cache let go of it: a new load reads the file again.
        EXPECT_NE(rt().resources().load<engine::AnimatorController>(clip), animator.controller()) << path;
    }
}

TEST_F(Motion, ColourPanelChangesOnStartAndEvery64Frames) {
    open(
        R"({"objects": [{"name": "Glow", "components": [{"type": "Image", "color": "#ffffff"}, {"type": "AnimasyonPanel"}]}]})");
    auto& image = component<engine::Image>("Glow");
    // The scene gives opaque white, so an alpha of 0.45 can come just from the panel itself.
    EXPECT_FLOAT_EQ(image.color.a, 0.45f) << "coloured when it started";
    std::vector<engine::Color> colours;
    EXPECT_EQ(changesUpTo("Glow", 200, &colours), (std::vector<int>{64, 128, 192}));
    for (auto& c : colours) EXPECT_FLOAT_EQ(c.a, 0.45f);
}

TEST_F(Motion, ColourChangerFollowsItsIntervalInFrameTime) {
    // Set before opening, so frame 1 has this length too. An interval of 0.25 is then exactly 4
    // frames.
    rt().time().targetFrameRate = 16;  // frames of exactly 1/16 s, so the sums carry no rounding
    struct Case {
        const char* interval;  // as the scene gives it; none: the default 0.1
        std::vector<int> changes;
    };
    // For the default, 0.0625 s is below 0.1 and 0.125 s is past it, so the change comes at frame
    // 2. The even spacing after that means the surplus 0.025 s is dropped; carried over, it would
    // bring a change at frame 5.
    const Case cases[] = {
        {"0.25", {4, 8, 12}},
        {"0.125", {2, 4, 6, 8, 10, 12}},
        {nullptr, {2, 4, 6, 8, 10, 12}},
        {"0", {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},  // at most once a frame
    };
    for (const auto& c : cases) {
        // Begins with a comma, as it is spliced in behind targetImage; left out, the component
        // keeps its default.
        const std::string interval = c.interval ? std::string(R"(, "changeInterval": )") + c.interval : "";
        open(R"({"objects": [{"name": "Target", "components": [{"type": "Image", "color": "#ffffff"}]},
                 {"name": "Changer", "components": [{"type": "ColorChanger", "targetImage": {"ref": "Target"})" +
             interval + "}]}]}");
        std::vector<engine::Color> colours;
        EXPECT_EQ(changesUpTo("Target", 12, &colours), c.changes) << (c.interval ? c.interval : "default");
        for (auto& colour : colours) EXPECT_FLOAT_EQ(colour.a, 1.f);
    }
}

TEST_F(Motion, ListTrimmingHidesButtons16To70WhenBelowOne) {
    std::string buttons;
    // 72 buttons, so that 15 and 71 exist just outside the trimmed range.
    for (int i = 1; i <= 72; ++i) buttons += R"(, {"name": "ResimButon)" + std::to_string(i) + R"("})";
    // 0.5 and 1 bracket the limit: trimming applies below 1 and not at 1 itself.
    for (auto [y, trimmed] :
         {std::pair{0.f, true}, std::pair{0.5f, true}, std::pair{1.f, false}, std::pair{300.f, false}}) {
        open(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
                 {"name": "Trim", "rect": {"position": [0, )" +
             std::to_string(y) + R"(]}, "components": [{"type": "HideAndShow"}]}]})" + buttons + "]}");
        EXPECT_TRUE(shown("ResimButon15")) << y;
        EXPECT_EQ(shown("ResimButon16"), !trimmed) << y;
        EXPECT_EQ(shown("ResimButon70"), !trimmed) << y;
        EXPECT_TRUE(shown("ResimButon71")) << y;
    }
    EXPECT_TRUE(logged("Y-Pozisyonu : 300"));
}

TEST_F(Motion, BackButtonLeavesForTheListWithoutItsAnimators) {
    writeScene("MainMod", R"({"objects": [{"name": "List"}]})");
    open(R"({"objects": [{"name": "Bar", "components": [{"type": "Animator"}, {"type": "ButtonManager"}]}]})");
    // The reference is used again after the scene change, which is possible because the object is
    // kept.
    engine::Object& bar = object("Bar");
    rt().dontDestroyOnLoad(bar);  // kept across the change, so only Back can remove its animator
    bar.getComponent<soundtest::ButtonManager>()->Back();
    frames(1);
    EXPECT_EQ(sceneName(), "MainMod");
    EXPECT_EQ(bar.getComponent<engine::Animator>(), nullptr);
}

}  // namespace
