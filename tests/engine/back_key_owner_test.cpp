// The device back key goes to one owner per scene: called once in the frame
// the key is released, after every update; a second owner is an error at
// load and is never called.
#include "engine/back_key_owner.h"

#include "engine/object_template.h"
#include "platform/testing/scripted_ad_service.h"
#include "runtime_fixture.h"

using enginetest::journal;
using Strings = std::vector<std::string>;

namespace {

// A component that writes to the shared journal from both update() and onBackKey(), so one list
// shows their order against other components. Its fields can be set from scene JSON: an entry with
// only a type keeps "owner" and claims the key, while "claims": false gives a component of the
// same class that is no owner.
class KeyOwner : public engine::Behaviour, public engine::BackKeyOwner {
public:
    std::string label = "owner";
    bool claims = true;
    void visitFields(engine::FieldVisitor& v) override {
        v.field("label", label);
        v.field("claims", claims);
    }
    void update() override { journal().push_back(label + ".update"); }
    bool claimsBackKey() const override { return claims; }
    void onBackKey() override { journal().push_back(label + ".back"); }
};

}  // namespace

class BackKeyOwnerTest : public enginetest::RuntimeTest {
protected:
    // The base set-up comes first because the rest goes through rt(). KeyOwner is registered here,
    // before any test loads a scene that names it. The listener keeps Error lines only, so
    // warnings and other output do not change the counts the tests compare.
    void SetUp() override {
        RuntimeTest::SetUp();
        rt().registry().add<KeyOwner>("KeyOwner");
        listener_ = engine::log::addListener([this](engine::log::Level level, std::string_view line) {
            if (level == engine::log::Level::Error) errors.emplace_back(line);
        });
    }
    // The listener captures this, so it is removed before the fixture goes away, and before the
    // base tear-down, whose own log lines are then not collected.
    void TearDown() override {
        engine::log::removeListener(listener_);
        RuntimeTest::TearDown();
    }
    // Takes the inside of a JSON array: one or more objects separated by commas. One frame runs
    // before the journal is cleared, so a test starts with an empty journal. Errors are kept on
    // purpose, since some tests check what loading logged.
    void load(const std::string& objects) {
        writeResource("scenes/Keys.json", R"({"objects": [)" + objects + "]}");
        std::string error;
        ASSERT_TRUE(rt().loadSceneNow("Keys", error)) << error;
        frames(1);
        journal().clear();
    }
    void inject(platform::WindowEvent::Type type) { rt().injectEvent({type}); }
    // Only the back calls, in order.
    Strings backCalls() const {
        Strings out;
        for (auto& line : journal())
            if (line.ends_with(".back")) out.push_back(line);
        return out;
    }
    // The object must exist in the loaded scene and carry a KeyOwner, as both pointers are
    // dereferenced unchecked.
    KeyOwner& owner(const std::string& name) { return *rt().find(name)->getComponent<KeyOwner>(); }

    std::vector<std::string> errors;
    int listener_ = 0;
};

TEST_F(BackKeyOwnerTest, OwnerIsCalledOnceInTheFrameTheKeyIsReleasedAfterEveryUpdate) {
    load(R"({"name": "Owner", "components": [{"type": "KeyOwner"}]},
            {"name": "Later", "components": [{"type": "Recorder", "label": "later"}]})");
    EXPECT_EQ(rt().backKeyOwner(), &owner("Owner"));

    using T = platform::WindowEvent::Type;
    inject(T::BackKeyDown);
    frames(1);
    EXPECT_TRUE(backCalls().empty()) << "pressing is not enough";
    journal().clear();
    inject(T::BackKeyUp);
    frames(1);
    // The full journal is compared, not just the back calls: the owner's call has to come after
    // the update of "Later", an object listed after it, and before the late step.
    EXPECT_EQ(journal(), (Strings{"owner.update", "later.update", "owner.back", "later.late"}));
    frames(3);
    EXPECT_EQ(backCalls(), Strings{"owner.back"}) << "held state is not a new release";

    // Pressed and released within one frame, and two releases in a row.
    inject(T::BackKeyDown);
    // Both events are queued before the frame runs. The journal was last cleared before the first
    // release, so the total below is three: that one, this one and the next.
    inject(T::BackKeyUp);
    frames(1);
    inject(T::BackKeyDown);
    frames(1);
    inject(T::BackKeyUp);
    frames(1);
    EXPECT_EQ(backCalls(), (Strings{"owner.back", "owner.back", "owner.back"}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(BackKeyOwnerTest, SecondOwnerInOneSceneIsAnErrorAtLoadAndOnlyTheFirstIsCalled) {
    // "Bystander" comes first in the scene but does not claim the key, so being a KeyOwner is not
    // enough to win. "Second" sits under "Box" to show that the error gives the path, not just the
    // name.
    load(R"({"name": "Bystander", "components": [{"type": "KeyOwner", "label": "bystander", "claims": false}]},
            {"name": "First", "components": [{"type": "KeyOwner", "label": "first"}]},
            {"name": "Box", "children": [
              {"name": "Second", "components": [{"type": "KeyOwner", "label": "second"}]}]})");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("more than one back-key owner"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("'Box/Second' is ignored"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("'First' keeps the key"), std::string::npos) << errors[0];
    EXPECT_EQ(rt().backKeyOwner(), &owner("First"));

    inject(platform::WindowEvent::Type::BackKeyUp);
    frames(1);
    EXPECT_EQ(backCalls(), Strings{"first.back"});
}

TEST_F(BackKeyOwnerTest, AnOwnerThatCannotRunIsNotCalledAndNoOtherTakesOver) {
    struct Case {
        const char* what;
        // A plain function pointer suffices because the lambdas capture nothing; the runtime and
        // the object come in as arguments.
        void (*make)(engine::Runtime&, engine::Object&);
    };
    const Case cases[] = {
        {"disabled", [](engine::Runtime&, engine::Object& o) { o.getComponent<KeyOwner>()->setEnabled(false); }},
        {"inactive", [](engine::Runtime&, engine::Object& o) { o.setActive(false); }},
        {"destroyed", [](engine::Runtime& rt, engine::Object& o) { rt.destroy(o); }},
    };
    for (auto& c : cases) {
        load(R"({"name": "First", "components": [{"type": "KeyOwner", "label": "first"}]},
                {"name": "Second", "components": [{"type": "KeyOwner", "label": "second"}]})");
        c.make(rt(), *rt().find("First"));
        // A frame runs between the change and the key, so the case covers an owner that already
        // could not run when the key came.
        frames(1);
        inject(platform::WindowEvent::Type::BackKeyUp);
        frames(1);
        EXPECT_TRUE(backCalls().empty()) << c.what;
    }
}

TEST_F(BackKeyOwnerTest, AnInstantiatedOwnerTakesTheKeyOnlyWhenTheSceneHasNone) {
    writeResource("Templates/Owner.json", R"({"name": "Made", "components": [{"type": "KeyOwner", "label": "made"}]})");
    auto tmpl = rt().resources().load<engine::ObjectTemplate>("Templates/Owner");
    ASSERT_TRUE(tmpl);
    struct Case {
        const char* objects;
        Strings calls;
        std::size_t errors;
    };
    const Case cases[] = {
        {R"({"name": "Plain"})", {"made.back"}, 0},
        {R"({"name": "First", "components": [{"type": "KeyOwner", "label": "first"}]})", {"first.back"}, 1},
    };
    for (auto& c : cases) {
        load(c.objects);
        // load() leaves errors alone, so they are cleared here to count only what instantiate()
        // logs: none in the plain scene, one where "First" already has the key.
        errors.clear();
        ASSERT_NE(rt().instantiate(tmpl), nullptr);
        EXPECT_EQ(errors.size(), c.errors) << c.objects;
        inject(platform::WindowEvent::Type::BackKeyUp);
        frames(1);
        EXPECT_EQ(backCalls(), c.calls) << c.objects;
    }
}

TEST_F(BackKeyOwnerTest, AFullScreenAdOnScreenTakesTheKeyAndTheSceneNeverHearsIt) {
    load(R"({"name": "Owner", "components": [{"type": "KeyOwner"}]})");
    // The cast is unchecked and relies on the fixture's ad service being the scripted one.
    auto& ads = static_cast<platform::ScriptedAdService&>(*rt().services().ads);
    platform::InterstitialAd ad;
    // The callback writes to the local ad by reference; the handle is checked only after the load
    // is completed and a frame has run.
    ads.loadInterstitial("unit", {}, [&](platform::InterstitialAd loaded, auto) { ad = loaded; });
    ASSERT_TRUE(ads.completeLoad(platform::AdFormat::Interstitial));
    frames(1);
    ASSERT_TRUE(ad);
    auto back = [&] {
        inject(platform::WindowEvent::Type::BackKeyDown);
        inject(platform::WindowEvent::Type::BackKeyUp);
        frames(1);
    };

    back();
    EXPECT_EQ(backCalls(), Strings{"owner.back"}) << "loaded but not shown: the key is the scene's";
    ad.show();
    back();
    back();
    EXPECT_EQ(backCalls(), Strings{"owner.back"});
    // Two key presses while the ad is shown give two taken keys, and the scene's list stays at the
    // single call from before show().
    EXPECT_EQ(ads.backKeysTaken(), 2);

    ads.raise(ad, platform::ScriptedAdService::Event::Closed);
    frames(1);
    back();
    EXPECT_EQ(backCalls(), (Strings{"owner.back", "owner.back"})) << "closed: the scene has the key again";
    EXPECT_EQ(ads.backKeysTaken(), 2);
}
