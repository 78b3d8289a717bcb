// Keys through Input frame by frame, and through the runtime from the window:
// a press, a hold with its repeats, a release, and F11's full screen.
#include "engine/input.h"

#include <gtest/gtest.h>

#include "log_capture.h"
#include "platform/testing/test_window.h"
#include "runtime_fixture.h"

namespace {

using engine::Key;

// Gathers the answers Input gives about one key in one frame, so a table row can be compared in a
// single check and a wrong flag shows beside the others.
struct Seen {
    int presses;
    bool wentDown, held, released;
    bool operator==(const Seen&) const = default;
};

Seen seen(const engine::Input& in, Key k) {
    return {in.keyPressCount(k), in.keyWentDown(k), in.keyHeld(k), in.keyReleased(k)};
}

// Lets a failed comparison print words instead of raw bytes; flags that are false are left out.
std::ostream& operator<<(std::ostream& os, const Seen& s) {
    return os << "presses " << s.presses << (s.wentDown ? " wentDown" : "") << (s.held ? " held" : "")
              << (s.released ? " released" : "");
}

}  // namespace

TEST(InputKeys, PressHoldRepeatAndReleaseFrameByFrame) {
    enum Ev { D, U };
    // The rows are consecutive frames of one Input, so their order matters: "held, no event" is
    // held only because the row before it pressed the key.
    const struct {
        const char* name;
        std::vector<Ev> events;  // of Left, in this frame
        Seen left;
    } frames[] = {
        {"goes down", {D}, {1, true, true, false}},
        {"held, no event", {}, {0, false, true, false}},
        {"a repeat is a press, not a new hold", {D}, {1, false, true, false}},
        {"two repeats in one frame", {D, D}, {2, false, true, false}},
        {"let go", {U}, {0, false, false, true}},
        {"the release is one frame's", {}, {0, false, false, false}},
        {"down and up in one frame still pressed", {D, U}, {1, true, false, true}},
        {"up without a down is nothing", {U}, {0, false, false, false}},
    };
    engine::Input in;
    for (const auto& f : frames) {
        SCOPED_TRACE(f.name);
        // Starts a new frame before its events are fed in: press counts and releases from the last
        // frame drop away, while a held key stays held. From the first row to the second, presses
        // go from 1 to 0 and held stays true.
        in.beginFrame();
        for (Ev e : f.events) e == D ? in.keyDown(Key::Left) : in.keyUp(Key::Left);
        EXPECT_EQ(seen(in, Key::Left), f.left);
        // keyPressed() follows the press count, so it is true for a repeat as well, where
        // keyWentDown() is false.
        EXPECT_EQ(in.keyPressed(Key::Left), f.left.presses > 0);
        EXPECT_EQ(seen(in, Key::Right), (Seen{0, false, false, false})) << "another key is untouched";
    }
}

TEST(InputKeys, KeysAreIndependentAndSurviveTheBackKey) {
    engine::Input in;
    in.beginFrame();
    in.keyDown(Key::Plus);
    in.keyDown(Key::Up);
    in.backDown();
    // The second frame separates the keys: Plus gets no event and must still be held, while Up and
    // the back key are both released.
    in.beginFrame();
    in.keyUp(Key::Up);
    in.backUp();
    EXPECT_TRUE(in.keyHeld(Key::Plus));
    EXPECT_TRUE(in.keyReleased(Key::Up));
    EXPECT_FALSE(in.keyReleased(Key::Plus));
    EXPECT_TRUE(in.backKeyReleased());
}

class RuntimeKeysTest : public enginetest::RuntimeTest {
protected:
    // The cast to a reference throws if the fixture's window is of another type, so a wrong set-up
    // fails at once.
    platform::TestWindow& window() { return dynamic_cast<platform::TestWindow&>(*rt().backend().window); }
    // Queues the event on the window instead of calling Input, so a test sees its effect only
    // after running a frame.
    void key(platform::WindowEvent::Type type, Key k) {
        platform::WindowEvent e{type};
        e.key = k;
        window().push(e);
    }
};

TEST_F(RuntimeKeysTest, WindowKeyEventsReachInputInTheFrameThatPollsThem) {
    using T = platform::WindowEvent::Type;
    key(T::KeyDown, Key::Minus);
    frames(1);
    EXPECT_TRUE(rt().input().keyPressed(Key::Minus));
    EXPECT_TRUE(rt().input().keyHeld(Key::Minus));
    key(T::KeyDown, Key::Minus);  // the window's repeat
    frames(1);
    EXPECT_TRUE(rt().input().keyPressed(Key::Minus));
    EXPECT_FALSE(rt().input().keyWentDown(Key::Minus));
    frames(1);
    EXPECT_FALSE(rt().input().keyPressed(Key::Minus));
    key(T::KeyUp, Key::Minus);
    frames(1);
    EXPECT_TRUE(rt().input().keyReleased(Key::Minus));
    EXPECT_FALSE(rt().input().keyHeld(Key::Minus));
}

TEST_F(RuntimeKeysTest, F11TogglesFullScreenOncePerPressAndSaysSoWhereThereIsNone) {
    using T = platform::WindowEvent::Type;
    window().fullscreenAvailable = true;
    key(T::KeyDown, Key::F11);
    frames(1);
    EXPECT_TRUE(window().fullscreen());
    key(T::KeyDown, Key::F11);  // held: its repeats do not flip it back
    key(T::KeyDown, Key::F11);
    frames(1);
    EXPECT_TRUE(window().fullscreen());
    // Three events in one frame hold one new press, because the release comes first. Full screen
    // therefore flips once, from on to off.
    key(T::KeyUp, Key::F11);
    key(T::KeyDown, Key::F11);
    key(T::KeyUp, Key::F11);
    frames(1);
    EXPECT_FALSE(window().fullscreen());

    window().fullscreenAvailable = false;
    // Captures from Info level, as the message is not an error, and is created before the frame
    // that logs it.
    enginetest::ErrorLog info(engine::log::Level::Info);
    key(T::KeyDown, Key::F11);
    key(T::KeyUp, Key::F11);
    frames(1);
    EXPECT_FALSE(window().fullscreen());
    EXPECT_TRUE(info.has({"fullscreen (F11) is not available", "test"}))
        << "a headless window says why nothing happened";
}
