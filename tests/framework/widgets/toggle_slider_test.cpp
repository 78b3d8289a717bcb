// The toggle slider: placing the knob, sliding it with the labels following,
// taps on either side, follow mode and releases on the matching side.
#include "framework/widgets/toggle_slider.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui_scene_fixture.h"

using Quillon::ToggleSlider;

namespace {

constexpr engine::Color kOn{0, 1, 0, 1};
constexpr engine::Color kOff{1, 0, 0, 1};

// A 300 x 100 switch at the canvas centre with a 100-wide track; the knob is 20 wide.
std::string scene(bool followsMouse) {
    // The refs are paths from the Canvas that the fixture's `load` wraps around this object, so
    // they must change along with any name here. With handleAnimSpeed 1 a slide takes 1 s, which
    // is four frames of the fixture.
    return R"({"name": "Toggle", "rect": {"size": [300, 100]}, "components": [{"type": "Image"},
        {"type": "framework.ToggleSlider", "defaultIsOn": false, "handleAnimSpeed": 1,
         "handleFollowsMouse": )" +
           std::string(followsMouse ? "true" : "false") + R"(,
         "handle": {"ref": "Canvas/Toggle/Track/Knob"}, "handleSlideArea": {"ref": "Canvas/Toggle/Track"},
         "handleColorGraphic": {"ref": "Canvas/Toggle/Track/Knob"}, "handleOnColor": "#00ff00", "handleOffColor": "#ff0000",
         "onText": {"ref": "Canvas/Toggle/On"}, "offText": {"ref": "Canvas/Toggle/Off"}}],
      "children": [
        {"name": "Track", "rect": {"size": [100, 40]}, "children": [
            {"name": "Knob", "rect": {"size": [20, 20]}, "components": [{"type": "Image"}, {"type": "framework.ToggleSliderHandle"}]}]},
        {"name": "On", "components": [{"type": "Text", "text": "ON"}]},
        {"name": "Off", "components": [{"type": "Text", "text": "OFF"}]}]})";
}

}  // namespace

// The knob's centre runs from -50 to 50, half of the 100-wide track to either side; the knob's own
// width is not taken off.
class ToggleSliderTest : public fwtest::UiSceneTest {
protected:
    void start(bool followsMouse = false) {
        load(scene(followsMouse));
        // Subscribed after the load, because only then does the slider exist, and again on each
        // `start`, because every load makes a new one. `changes` is not cleared here, so tests
        // that compare it clear it themselves.
        changes_ = slider().OnValueChanged.subscribe([this](bool on) { changes.push_back(on); });
        frames(1);
    }
    ToggleSlider& slider() { return get<ToggleSlider>("Toggle"); }
    float knobX() { return at("Toggle/Track/Knob").rect().anchoredPosition.x; }
    // The knob's tint and the labels' opacity for a knob position t (0 off .. 1 on).
    void expectColorsFor(float t) {
        // The off colour is pure red and the on colour pure green, so the channels show the blend
        // directly: at t = 0.875 red is 0.125 and green 0.875.
        const engine::Color tint = get<engine::Image>("Toggle/Track/Knob").color;
        EXPECT_FLOAT_EQ(tint.r, 1 - t);
        EXPECT_FLOAT_EQ(tint.g, t);
        EXPECT_FLOAT_EQ(get<engine::Text>("Toggle/On").color.a, t);
        EXPECT_FLOAT_EQ(get<engine::Text>("Toggle/Off").color.a, 1 - t);
    }
    // Pointer at a track position (the track sits at the canvas centre).
    void press(float trackX) { pointer(platform::WindowEvent::Type::PointerDown, trackX, 0); }
    // Each pointer call also runs one frame, so a slide in progress moves on by 0.25 s.
    void moveTo(float trackX) { pointer(platform::WindowEvent::Type::PointerMove, trackX, 0); }
    void release(float trackX) { pointer(platform::WindowEvent::Type::PointerUp, trackX, 0); }

    std::vector<bool> changes;

private:
    platform::Subscription changes_;
};

TEST_F(ToggleSliderTest, SetToggleWithoutAnimationPlacesTheKnobAtTheTrackEndAndSetsTheColours) {
    start();
    EXPECT_EQ(knobX(), -50) << "created off";
    expectColorsFor(0);
    struct Case {
        bool on;
        float x;
    };
    // The last case sets off twice in a row, to cover a call that does not change the state.
    for (const Case& c : {Case{true, 50}, Case{false, -50}, Case{false, -50}}) {
        SCOPED_TRACE(c.on);
        changes.clear();
        slider().SetToggle(c.on, false);
        EXPECT_EQ(slider().IsOn(), c.on);
        EXPECT_EQ(knobX(), c.x);
        EXPECT_EQ(at("Toggle/Track/Knob").rect().anchoredPosition.y, 0);
        expectColorsFor(c.on ? 1.f : 0.f);
        EXPECT_EQ(changes, std::vector<bool>{c.on}) << "fired also when the state stays";
    }
}

TEST_F(ToggleSliderTest, WritingTheStateMovesTheKnobAndFiresLikeSetToggle) {
    start();
    slider().Toggle();  // a slide towards on is running
    frames(1);
    changes.clear();
    for (bool on : {false, true, true}) {
        SCOPED_TRACE(on);
        // The first write comes one frame into the slide towards on, so it has to end that slide
        // as well as place the knob.
        slider().SetIsOn(on);
        EXPECT_EQ(slider().IsOn(), on);
        EXPECT_EQ(knobX(), on ? 50 : -50) << "at its end at once";
        EXPECT_FALSE(slider().isHandleAnimating);
        expectColorsFor(on ? 1.f : 0.f);
    }
    EXPECT_EQ(changes, (std::vector<bool>{false, true, true}));
    frames(3);
    EXPECT_EQ(knobX(), 50) << "the stopped slide does not move it again";
}

TEST_F(ToggleSliderTest, ToggleSlidesTheKnobWithEaseOutAndTheLabelsFollowIt) {
    start();
    slider().Toggle();
    // The state flips in the call itself, while the knob has yet to move.
    EXPECT_TRUE(slider().IsOn());
    EXPECT_TRUE(slider().isHandleAnimating);
    frames(2);  // half of the 1 s slide
    // Cubic ease out at half time gives 1 - 0.5^3 = 0.875, and -50 + 0.875 * 100 = 37.5.
    EXPECT_FLOAT_EQ(knobX(), 37.5f) << "ease out: 0.875 of the way";
    expectColorsFor(0.875f);
    frames(2);
    EXPECT_EQ(knobX(), 50);
    EXPECT_FALSE(slider().isHandleAnimating);
    expectColorsFor(1);
}

TEST_F(ToggleSliderTest, PlacingTheKnobAtOnceStopsASlideStillRunning) {
    start();
    slider().Toggle();
    frames(1);
    slider().SetToggle(false, false);
    // Four frames are a whole slide, so the old one would have carried the knob to 50 if it were
    // still running.
    frames(4);
    EXPECT_EQ(knobX(), -50);
    EXPECT_FALSE(slider().isHandleAnimating);
    expectColorsFor(0);
}

TEST_F(ToggleSliderTest, ATapSwitchesToItsSideOnPressAndATapOnTheCurrentSideChangesNothing) {
    struct Case {
        bool startOn;
        float tapX;
        bool on;
        std::vector<bool> changes;
    };
    // The tap at 0 starts from off and stays off, so the exact middle does not count as the on
    // side.
    for (const Case& c : {Case{false, 30, true, {true}}, Case{true, -30, false, {false}}, Case{true, 30, true, {}},
                          Case{false, -30, false, {}}, Case{false, 0, false, {}}}) {
        SCOPED_TRACE(c.tapX);
        start();
        slider().SetToggle(c.startOn, false);
        // Placing the knob fires the event too, so that entry is dropped before the tap.
        changes.clear();
        press(c.tapX);
        EXPECT_EQ(slider().IsOn(), c.on) << "decided on the press";
        // The release must not switch a second time, which is why `changes` holds one entry at
        // most.
        release(c.tapX);
        EXPECT_EQ(slider().IsOn(), c.on);
        EXPECT_EQ(changes, c.changes);
    }
}

TEST_F(ToggleSliderTest, InFollowModeTheKnobFollowsTheFingerAndTheReleaseSideDecides) {
    struct Case {
        float releaseX;
        bool on;
        float knobAfter;  // once any slide has run out
        std::vector<bool> changes;
    };
    // A release at 20 is on the side already set, so the knob stays where the finger left it and
    // nothing fires. At -20 the state turns off, fires once, and the knob slides on to -50. At 80
    // the finger is past the track, and the knob stops at 50.
    for (const Case& c : {Case{20, true, 20, {}}, Case{-20, false, -50, {false}}, Case{80, true, 50, {}}}) {
        SCOPED_TRACE(c.releaseX);
        start(true);
        slider().SetToggle(true, false);
        changes.clear();
        press(-40);  // on the track, away from the knob
        // The knob jumps to the finger, even on the off side, while the state stays on until the
        // release.
        EXPECT_EQ(knobX(), -40);
        EXPECT_TRUE(slider().isHandleMoving);
        EXPECT_TRUE(slider().IsOn()) << "following decides nothing";
        moveTo(c.releaseX);
        EXPECT_EQ(knobX(), std::min(c.releaseX, 50.f)) << "clamped to the track";
        release(c.releaseX);
        EXPECT_FALSE(slider().isHandleMoving);
        // Enough for a full slide of 1 s, so the knob has come to rest before it is checked.
        frames(4);
        EXPECT_EQ(slider().IsOn(), c.on);
        EXPECT_EQ(knobX(), c.knobAfter);
        EXPECT_EQ(changes, c.changes);
    }
}
