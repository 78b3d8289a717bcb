// The arrows of the play screen as a state machine: sequences of presses,
// held frames and releases, with long sound off and on, and what each arrow
// ends with (how often its clip started, whether it still sounds, its press
// state, icons and pictures).
#include <map>
#include <sstream>
#include <string>

#include "soundtest/buton_script.h"
#include "soundtest/oklar_panel.h"
#include "soundtest_fixture.h"

namespace {

using core::GameInfo;
using soundtest::ButonScript;

// A scene with two arrows, A and B, is loaded afresh for each row of a table, driven by a small
// text script and compared with the row's expected end state. The script runner presses and
// releases the arrows through their own methods, lets frames pass, and looks at both audio sources
// after each step and frame, so clip starts are counted from outside. That count is kept in a map
// which has to be cleared between rows. Two further tests check what a press does to the pictures
// and LastTouched, and that real pointer events reach an arrow through the scene's bindings.
constexpr const char* kScene = R"({"objects": [
  {"name": "Dancer"},
  {"name": "SingA", "active": false}, {"name": "SingB", "active": false},
  {"name": "Other1"}, {"name": "Other2"},
  {"name": "Oklar", "components": [{"type": "OklarPanel"}], "children": [
    {"name": "A", "components": [{"type": "ButonScript", "butonNumber": 1,
       "oklarPanel": {"ref": "Oklar", "component": "OklarPanel"},
       "siblings": [{"ref": "Oklar/A", "component": "ButonScript"}, {"ref": "Oklar/B", "component": "ButonScript"}],
       "butonImage": {"ref": "SingA"}, "butonImage_1": {"ref": "SingB"},
       "butonImage_2": {"ref": "Other1"}, "butonImage_3": {"ref": "Other2"},
       "animationImage": {"ref": "Dancer"},
       "butonIkonIdle": {"ref": "Oklar/A/Idle"}, "butonIkonActive": {"ref": "Oklar/A/Active"}}],
     "children": [{"name": "Idle"}, {"name": "Active", "active": false}]},
    {"name": "B", "components": [{"type": "ButonScript", "butonNumber": 2,
       "oklarPanel": {"ref": "Oklar", "component": "OklarPanel"},
       "siblings": [{"ref": "Oklar/A", "component": "ButonScript"}, {"ref": "Oklar/B", "component": "ButonScript"}],
       "butonImage": {"ref": "SingB"}, "butonImage_1": {"ref": "SingA"},
       "butonImage_2": {"ref": "Other1"}, "butonImage_3": {"ref": "Other2"},
       "animationImage": {"ref": "Dancer"},
       "butonIkonIdle": {"ref": "Oklar/B/Idle"}, "butonIkonActive": {"ref": "Oklar/B/Active"}}],
     "children": [{"name": "Idle"}, {"name": "Active", "active": false}]}]}]})";

// What one arrow ends a sequence with.
struct ArrowEnd {
    // Counted by observe() from the audio source, so it tells a clip that is still sounding from
    // one that was started again. The rows of kCases fill these fields by position, so a change of
    // their order has to be made there too.
    int starts;
    bool playing;
    bool pressed;
    bool activeIcon;
    bool singing;
    // Lets EXPECT_EQ compare a whole end state at once; a new field joins the comparison by
    // itself.
    bool operator==(const ArrowEnd&) const = default;
};

// Without this GoogleTest would print a failed comparison as raw bytes. It has to stay in the same
// namespace as ArrowEnd to be found; the flags print as 0 or 1.
std::ostream& operator<<(std::ostream& o, const ArrowEnd& e) {
    return o << "{starts " << e.starts << ", playing " << e.playing << ", pressed " << e.pressed << ", active icon "
             << e.activeIcon << ", singing " << e.singing << "}";
}

struct Case {
    const char* name;
    int longSound;  // 1 off, 0 or 2 on
    // Steps are separated by semicolons: "down X" and "up X" press and release arrow X, "frames N"
    // lets N frames pass, and "long N" stores a new long sound value midway. In "down A; frames
    // 90; up A; frames 80" the clip repeats after about 80 frames, and that second run ends near
    // frame 160 of 170, hence 2 starts and no sound at the end.
    const char* steps;
    ArrowEnd a, b;
    // In these rows the dancer is hidden exactly when one of the two arrows shows its singing
    // picture, so a new row should keep the two in step.
    bool dancerShown;
};

// Clips are 4 s long, 80 frames at 20 frames per second.
const Case kCases[] = {
    // Long sound off: a press plays at once, once.
    {"off: tap", 1, "down A; up A; frames 10", {1, true, false, false, false}, {0, false, false, false, false}, true},
    {"off: second tap restarts",
     1,
     "down A; up A; frames 10; down A; up A; frames 1",
     {2, true, false, false, false},
     {0, false, false, false, false},
     true},
    {"off: holding plays once",
     1,
     "down A; frames 100",
     {1, false, true, true, true},
     {0, false, false, false, false},
     false},
    {"off: release lets the clip finish",
     1,
     "down A; frames 20; up A; frames 20",
     {1, true, false, false, false},
     {0, false, false, false, false},
     true},
    {"off: A held, B pressed and released gives A its press back",
     1,
     "down A; frames 5; down B; frames 5; up B; frames 1",
     {2, true, true, true, true},
     {1, true, false, false, false},
     false},
    {"off: B pressed lets go of A but keeps its icon",
     1,
     "down A; frames 5; down B; frames 1",
     {1, true, false, true, false},
     {1, true, true, true, true},
     false},
    // Long sound on: the next frame starts the clip, and again whenever it ends while held.
    {"on: press starts the clip in the next frame",
     2,
     "down A",
     {0, false, true, false, false},
     {0, false, false, false, false},
     true},
    {"on: held longer than the clip repeats it",
     2,
     "down A; frames 90",
     {2, true, true, true, true},
     {0, false, false, false, false},
     false},
    {"on: release stops the repeating, not the clip",
     2,
     "down A; frames 90; up A; frames 5",
     {2, true, false, false, false},
     {0, false, false, false, false},
     true},
    {"on: released clip plays out without a new start",
     2,
     "down A; frames 90; up A; frames 80",
     {2, false, false, false, false},
     {0, false, false, false, false},
     true},
    {"on: press and release within one frame plays nothing",
     2,
     "down A; up A; frames 5",
     {0, false, false, false, false},
     {0, false, false, false, false},
     true},
    {"on: second tap does not cut the clip",
     2,
     "down A; frames 1; up A; frames 10; down A; frames 1; up A; frames 1",
     {1, true, false, false, false},
     {0, false, false, false, false},
     true},
    {"on: stored 0 counts as on",
     0,
     "down A; frames 90",
     {2, true, true, true, true},
     {0, false, false, false, false},
     false},
    {"on: pressing B shows the dance again until B sings",
     2,
     "down A; frames 3; down B",
     {1, true, false, true, false},
     {0, false, true, false, false},
     true},
    {"on: A held, B pressed and released gives A its press back",
     2,
     "down A; frames 3; down B; frames 3; up B; frames 90",
     {2, true, true, true, true},
     {1, false, false, false, false},
     false},
    {"switching long sound off while held stops the repeating",
     2,
     "down A; frames 1; long 1; frames 90",
     {1, false, true, true, true},
     {0, false, false, false, false},
     false},
};

class ArrowButtons : public soundtesttest::SoundTestRuntime {
protected:
    void SetUp() override {
        SoundTestRuntime::SetUp();
        writeScene("Arrows", kScene);
        startApp();
    }

    // What observe() saw of one source the last time it looked; a start is recognised by comparing
    // the next look with it.
    struct Watch {
        bool playing = false;
        double time = 0;
        int starts = 0;
    };

    // "A" is source 1 and any other name is source 2, matching the butonNumber values in the
    // scene. The result is dereferenced unchecked, so the panel must have had its first frame
    // before this is called.
    engine::AudioSource& sourceOf(const std::string& arrow) {
        return *component<soundtest::OklarPanel>("Oklar").sourceFor(arrow == "A" ? 1 : 2);
    }
    // Counts a start when the clip begins sounding or jumps back to its beginning.
    void observe() {
        for (auto& [arrow, w] : watch) {
            auto& s = sourceOf(arrow);
            const bool playing = s.isPlaying();
            const double t = s.time();
            // Two signs mean a start: sound after silence, or a position earlier than the last one
            // seen. With "frames 10" between two taps the position falls from about 0.5 s back to
            // the beginning, which counts as the second start. A restart while the last seen
            // position is still 0 would go unnoticed, so scripts need frames between two taps.
            if (playing && (!w.playing || t < w.time)) ++w.starts;
            w.playing = playing;
            w.time = t;
        }
    }
    // Reading with >> skips the blank after each semicolon. An unknown word fails the test and
    // leaves this method, but the caller still goes on to compare the end states, so further
    // failures may follow from that one.
    void run(const std::string& steps) {
        std::stringstream in(steps);
        std::string step;
        while (std::getline(in, step, ';')) {
            std::stringstream words(step);
            std::string op, arg;
            words >> op >> arg;
            if (op == "down") component<ButonScript>("Oklar/" + arg).ButonPressed();
            else if (op == "up") component<ButonScript>("Oklar/" + arg).ButonTouchUp();
            else if (op == "long") GameInfo::LongSoundOpenCloseBilgisi() = std::stoi(arg);
            else if (op == "frames") {
                // Looking after each single frame is what catches a repeat. With long sound on,
                // one look after "down A; frames 90" would find the clip sounding about half a
                // second in and count 1 start instead of 2.
                for (int i = std::stoi(arg); i > 0; --i) {
                    frames(1);
                    observe();
                }
                // The last frame has been observed already, so the look shared by the other steps
                // is skipped.
                continue;
            } else FAIL() << "unknown step " << step;
            observe();
        }
    }
    // Mixes the counted starts with the state read at this moment, so it belongs after run(). The
    // name is used to build the paths of the icon and the singing picture, which is why the scene
    // calls them SingA and SingB.
    ArrowEnd endOf(const std::string& arrow) {
        return {watch[arrow].starts, sourceOf(arrow).isPlaying(), component<ButonScript>("Oklar/" + arrow).pressed,
                shown("Oklar/" + arrow + "/Active"), shown("Sing" + arrow)};
    }

    // Both keys must be present from the beginning, because observe() visits just the entries it
    // finds here.
    std::map<std::string, Watch> watch{{"A", {}}, {"B", {}}};
};

TEST_F(ArrowButtons, PressHoldReleaseSequences) {
    for (const Case& c : kCases) {
        // Names the row in each failure message; since the checks are EXPECTs, one failing row
        // does not stop those after it.
        SCOPED_TRACE(c.name);
        GameInfo::SecilenResimNo() = 7;
        // Set again for each row before the scene loads, since a "long" step of an earlier row may
        // have changed it.
        GameInfo::LongSoundOpenCloseBilgisi() = c.longSound;
        loadScene("Arrows");
        frames(1);  // the panel makes its sources
        // Drops the counts and positions of the previous row, which would otherwise be added to
        // this one.
        watch = {{"A", {}}, {"B", {}}};
        run(c.steps);
        EXPECT_EQ(endOf("A"), c.a);
        EXPECT_EQ(endOf("B"), c.b);
        EXPECT_EQ(shown("Dancer"), c.dancerShown);
        // The icons of an arrow are never both shown or both hidden.
        for (const char* arrow : {"A", "B"})
            EXPECT_NE(shown(std::string("Oklar/") + arrow + "/Idle"), shown(std::string("Oklar/") + arrow + "/Active"))
                << arrow;
    }
}

TEST_F(ArrowButtons, PressHidesTheOtherSingingPicturesAndSetsLastTouched) {
    GameInfo::SecilenResimNo() = 7;
    GameInfo::LongSoundOpenCloseBilgisi() = 1;
    loadScene("Arrows");
    frames(1);
    // The scene starts with SingB hidden, so it is shown first to make its hiding visible. Other1
    // and Other2 are shown from the start.
    object("SingB").setActive(true);
    // No frame passes before the checks, so they cover what the press itself does and not a later
    // update.
    component<ButonScript>("Oklar/A").ButonPressed();
    EXPECT_FALSE(shown("SingB"));
    EXPECT_FALSE(shown("Other1"));
    EXPECT_FALSE(shown("Other2"));
    EXPECT_TRUE(shown("SingA"));
    EXPECT_EQ(GameInfo::LastTouched().get(), &component<ButonScript>("Oklar/A"));

    // The arrows of an unloaded screen are gone from LastTouched.
    loadScene("Arrows");
    // The reload creates a new A under the same name; the handle must be empty rather than refer
    // to the old or the new one.
    EXPECT_TRUE(GameInfo::LastTouched().empty());
}

// This scene gives the arrow no siblings, singing pictures or dancer, so the test also covers a
// press and release with those references unset.
TEST_F(ArrowButtons, PointerPressAndReleaseReachTheArrowThroughTheSceneBindings) {
    writeScene("Bound", R"({"objects": [
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Oklar", "components": [{"type": "OklarPanel"}], "children": [
          {"name": "A", "rect": {"size": [200, 200]},
           "components": [{"type": "Image"},
             {"type": "EventTrigger",
              "onPointerDown": [{"ref": "Canvas/Oklar/A", "component": "ButonScript", "method": "ButonPressed"}],
              "onPointerUp": [{"ref": "Canvas/Oklar/A", "component": "ButonScript", "method": "ButonTouchUp"}]},
             {"type": "ButonScript", "butonNumber": 1, "oklarPanel": {"ref": "Canvas/Oklar", "component": "OklarPanel"},
              "butonIkonIdle": {"ref": "Canvas/Oklar/A/Idle"}, "butonIkonActive": {"ref": "Canvas/Oklar/A/Active"}}],
           "children": [{"name": "Idle"}, {"name": "Active", "active": false}]}]}]}]})");
    GameInfo::SecilenResimNo() = 7;
    GameInfo::LongSoundOpenCloseBilgisi() = 1;
    loadScene("Bound");
    frames(1);
    // The point has to lie within A's 200 by 200 rectangle; moving or shrinking the arrow in the
    // scene means changing it here and in the release below.
    rt().injectEvent({platform::WindowEvent::Type::PointerDown, 0, 540, 960});
    frames(1);
    auto& arrow = component<ButonScript>("Canvas/Oklar/A");
    EXPECT_TRUE(arrow.pressed);
    EXPECT_TRUE(shown("Canvas/Oklar/A/Active"));
    EXPECT_TRUE(component<soundtest::OklarPanel>("Canvas/Oklar").sourceFor(1)->isPlaying());
    rt().injectEvent({platform::WindowEvent::Type::PointerUp, 0, 540, 960});
    frames(1);
    EXPECT_FALSE(arrow.pressed);
    EXPECT_TRUE(shown("Canvas/Oklar/A/Idle"));
}

}  // namespace
