/*
 * Checks the order in which a runtime calls its behaviours, and the moment at which activation,
 * destruction, pausing and scene loads take effect. A test builds objects in an empty scene,
 * attaches behaviours that append lines such as "a.update" to one shared journal, runs whole
 * frames and compares the journal with an exact list. Because the recorders share that journal, a
 * list also fixes the order between objects. Tests that look only at later calls run a frame and
 * clear the journal first, which takes the one-time start and first resume out of the picture.
 */
#include "engine/lifecycle.h"

#include "engine/scene.h"
#include "runtime_fixture.h"

using enginetest::journal;
using enginetest::Recorder;
using Strings = std::vector<std::string>;

class LifecycleTest : public enginetest::RuntimeTest {
protected:
    // The base set-up has to run first: it creates the folder that writeResource writes into and
    // the runtime that loads the scene. The load is immediate, so activeScene() is usable as soon
    // as a test body begins.
    void SetUp() override {
        RuntimeTest::SetUp();
        writeResource("scenes/Empty.json", R"({"objects": []})");
        std::string error;
        ASSERT_TRUE(rt().loadSceneNow("Empty", error)) << error;
    }
    // The new label shows only in lines written after this returns. The clear empties the whole
    // journal, lines of other recorders included, so attach every recorder before the frames whose
    // lines matter.
    Recorder* add(engine::Object& o, const std::string& label) {
        auto* r = o.addComponent<Recorder>();
        journal().clear();  // attaching records awake/enable; tests start from here unless they check it
        r->label = label;
        return r;
    }
};

TEST_F(LifecycleTest, FirstFrameRunsAwakeEnableStartUpdateLateInOrder) {
    auto& o = rt().activeScene()->createObject("A");
    auto* r = o.addComponent<Recorder>();
    (void)r;
    // The second frame shows that start and resume come once, while update and late repeat.
    frames(2);
    // The label is "r" at attach time: awake and enable run as it is attached. The app's
    // first frame also brings the one resume a phone gives a starting app, after start().
    EXPECT_EQ(journal(),
              (Strings{"r.awake", "r.enable", "r.start", "r.resume", "r.update", "r.late", "r.update", "r.late"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenActivated) {
    auto& o = rt().activeScene()->createObject("A");
    // Must come before the attach: on an active object addComponent would wake the recorder at
    // once.
    o.setActive(false);
    o.addComponent<Recorder>();
    frames(1);
    EXPECT_TRUE(journal().empty());
    o.setActive(true);
    frames(1);
    // No "r.resume" here: the app's resume went out in the first frame, while the object was
    // inactive.
    EXPECT_EQ(journal(), (Strings{"r.awake", "r.enable", "r.start", "r.update", "r.late"}));
}

TEST_F(LifecycleTest, DeactivatingParentDisablesChildrenAndReactivatingEnablesWithoutNewAwakeOrStart) {
    auto& parent = rt().activeScene()->createObject("P");
    auto& child = parent.createChild("C");
    add(child, "c");
    frames(1);
    journal().clear();
    parent.setActive(false);
    frames(1);
    parent.setActive(true);
    frames(1);
    // The frame run while the parent is off adds nothing between disable and enable.
    EXPECT_EQ(journal(), (Strings{"c.disable", "c.enable", "c.update", "c.late"}));
    EXPECT_FALSE(child.activeInHierarchy() == false);
}

TEST_F(LifecycleTest, DisabledBehaviourStillAwakesButNeverStartsOrUpdates) {
    auto& o = rt().activeScene()->createObject("A");
    o.setActive(false);
    auto* r = o.addComponent<Recorder>();
    // Disabled while its object is still inactive, so nothing has run yet. Activating the object
    // then gives awake alone, since enable, start and update also need the behaviour's own flag.
    r->setEnabled(false);
    o.setActive(true);
    frames(2);
    EXPECT_EQ(journal(), (Strings{"r.awake"}));
    r->setEnabled(true);
    frames(1);
    // The journal was not cleared, so "r.awake" is the line from before; enabling does not wake a
    // second time.
    EXPECT_EQ(journal(), (Strings{"r.awake", "r.enable", "r.start", "r.update", "r.late"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndHandlesReadEmptyAfterwards) {
    auto& o = rt().activeScene()->createObject("A");
    add(o, "a");
    frames(1);
    engine::Ref<engine::Object> handle = o.ref();
    journal().clear();
    rt().destroy(o);
    EXPECT_TRUE(handle.get() != nullptr) << "still there until the frame ends";
    frames(1);
    EXPECT_TRUE(handle.empty());
    // It lives out the frame in which it was asked to go, then tears down.
    EXPECT_EQ(journal(), (Strings{"a.update", "a.late", "a.disable", "a.destroy"}));
    EXPECT_EQ(rt().find("A"), nullptr);
}

TEST_F(LifecycleTest, DestroyDuringUpdateLetsTheFrameFinishThenTearsDown) {
    struct Killer : engine::Behaviour {
        engine::Ref<engine::Object> victim;
        void update() override {
            // Once the victim is gone the handle gives null, so later updates ask for nothing.
            if (auto* v = victim.get()) engine::Runtime::current().destroy(*v);
        }
    };
    auto& k = rt().activeScene()->createObject("K");
    auto& v = rt().activeScene()->createObject("V");
    k.addComponent<Killer>()->victim = v.ref();
    add(v, "v");
    frames(1);
    // One frame holds both the request and the teardown, and the victim still gets its late update
    // in between.
    EXPECT_EQ(journal(), (Strings{"v.start", "v.resume", "v.update", "v.late", "v.disable", "v.destroy"}));
}

TEST_F(LifecycleTest, PauseAndResumeReachActiveBehavioursWithTheirFlag) {
    auto& a = rt().activeScene()->createObject("A");
    auto& b = rt().activeScene()->createObject("B");
    add(a, "a");
    add(b, "b");
    // The clear below wipes the line this causes. From then on a missing "b." line means that an
    // inactive object heard neither pause nor resume.
    b.setActive(false);
    frames(1);
    journal().clear();
    rt().injectEvent({platform::WindowEvent::Type::Pause});
    frames(1);
    rt().injectEvent({platform::WindowEvent::Type::Resume});
    frames(1);
    // Each event arrives before the update of its frame, and the frame that brings the pause still
    // updates.
    EXPECT_EQ(journal(), (Strings{"a.pause", "a.update", "a.late", "a.resume", "a.update", "a.late"}));
    EXPECT_FALSE(rt().paused());
}

TEST_F(LifecycleTest, PauseAndResumeReachTheAdServiceAsTheAppGoingToTheBackgroundAndBack) {
    std::vector<std::string> states;
    auto subscription = rt().services().ads->subscribeAppState(
        [&](platform::AppState s) { states.emplace_back(platform::appStateName(s)); });
    using T = platform::WindowEvent::Type;
    for (T type : {T::Pause, T::Pause, T::Resume, T::Resume, T::Pause}) {
        rt().injectEvent({type});
        frames(1);  // heard at this frame's drain
    }
    // Five events give three entries, because the second Pause and the second Resume repeat the
    // current state. No "Foreground" comes first, so subscribing reports nothing by itself.
    EXPECT_EQ(states, (Strings{"Background", "Foreground", "Background"})) << "only changes are reported";
}

TEST_F(LifecycleTest, SceneLoadReplacesAtEndOfFrameAndKeepsPersistentObjects) {
    writeResource("scenes/Next.json",
                  R"({"objects": [{"name": "N", "components": [{"type": "Recorder", "label": "n"}]}]})");
    auto& stay = rt().activeScene()->createObject("Stay");
    add(stay, "stay");
    auto& gone = rt().activeScene()->createObject("Gone");
    add(gone, "gone");
    rt().dontDestroyOnLoad(stay);
    frames(1);
    journal().clear();
    rt().loadScene("Next");
    EXPECT_EQ(rt().activeScene()->name(), "Empty") << "not before the frame ends";
    frames(1);
    EXPECT_EQ(rt().activeScene()->name(), "Next");
    EXPECT_NE(rt().find("Stay"), nullptr);
    EXPECT_EQ(rt().find("Gone"), nullptr);
    EXPECT_NE(rt().find("N"), nullptr);
    // "stay" has no disable or enable line, so a kept object passes through the swap undisturbed.
    // The old scene is torn down before the new one wakes, and "n" already has its label from the
    // file in awake. Its start waits for the next frame.
    EXPECT_EQ(journal(), (Strings{"gone.update", "stay.update", "gone.late", "stay.late", "gone.disable",
                                  "gone.destroy", "n.awake", "n.enable"}));
}

TEST_F(LifecycleTest, FailedSceneLoadKeepsTheCurrentScene) {
    auto& a = rt().activeScene()->createObject("A");
    add(a, "a");
    frames(1);
    rt().loadScene("DoesNotExist");
    frames(1);
    // The old scene may go only once the new one has been built, or a bad name would leave the app
    // with no scene.
    EXPECT_EQ(rt().activeScene()->name(), "Empty");
    EXPECT_NE(rt().find("A"), nullptr);
}

TEST_F(LifecycleTest, SiblingIndexClampsAndMovesToTheEnd) {
    auto& p = rt().activeScene()->createObject("P");
    for (const char* n : {"a", "b", "c", "d"}) p.createChild(n);
    // From "abcd", index 10000 is cut to the last place and gives "bcda"; moving d to 0 then gives
    // "dbca", with a still at 3.
    p.findChild("a")->setSiblingIndex(10000);
    p.findChild("d")->setSiblingIndex(0);
    std::string order;
    for (auto& c : p.children()) order += c->name();
    EXPECT_EQ(order, "dbca");
    EXPECT_EQ(p.findChild("a")->siblingIndex(), 3);
}
