/*
 * Checks how a singleton component is found, replaced and given up, and how settings objects are
 * loaded or created. Instance() returns the registered component or searches the scene for a live
 * one and registers it, while Exists() only reports what is registered. The tests therefore call
 * the two in a deliberate order, since an Instance() call can change what Exists() answers next.
 * Warnings are compared as whole lists, so an extra one fails the test.
 */
#include "framework/singleton/singleton_component.h"

#include "framework/framework_fixture.h"
#include "framework/singleton/singleton_settings_asset.h"

using engine::log::Level;
using Strings = std::vector<std::string>;

namespace {

class Manager : public Quillon::SingletonComponent<Manager> {};

// Asks for the manager from its own hooks and keeps the answers.
class Asker : public engine::Behaviour {
public:
    void awake() override { atAwake = Manager::Instance(); }
    void onDestroy() override {
        atDestroy = Manager::Instance();
        existedAtDestroy = Manager::Exists();
    }
    Manager* atAwake = nullptr;
    Manager* atDestroy = nullptr;
    // Starts as true so that a false afterwards proves onDestroy() ran; the null in atDestroy
    // could not show that, being its starting value.
    bool existedAtDestroy = true;
};

// One settings type per case: the loaded settings live for the process.
template <int N>
struct Settings : Quillon::SingletonSettingsAsset<Settings<N>> {
    bool adsEnabled = false;
    int count = 7;
    void fromJson(const nlohmann::json& j) {
        // A key missing from the JSON keeps the member's current value, so {"count": 3} alone
        // would leave adsEnabled false.
        adsEnabled = j.value("adsEnabled", adsEnabled);
        count = j.value("count", count);
    }
};
using PresentSettings = Settings<1>;
using MissingSettings = Settings<2>;

}  // namespace

class SingletonTest : public fwtest::FrameworkTest {};

TEST_F(SingletonTest, TheFirstLiveInstanceIsTheOneAndAMissingOneIsReported) {
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_EQ(lines(Level::Warning),
              Strings{"[SingletonComponent] Returning null instance for component of type Manager."});
    logs.clear();

    auto* first = object("A").addComponent<Manager>();
    auto* second = object("B").addComponent<Manager>();
    EXPECT_EQ(lines(Level::Warning), Strings{"[SingletonComponent] Instance already set for type Manager"});
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_TRUE(Manager::Exists());

    rt().destroy(first->object());
    // Destruction takes effect with the frame. The second manager is alive all along but was not
    // registered when it woke, so it becomes the instance only once Instance() searches.
    frames(1);
    EXPECT_FALSE(Manager::Exists()) << "Exists never searches";
    EXPECT_EQ(Manager::Instance(), second);
    EXPECT_TRUE(Manager::Exists());
}

TEST_F(SingletonTest, BeforeAnyAwakeTheFirstInstanceOnAnActiveObjectIsFoundAndRegistered) {
    // The scene refers to these types by name, so they must be registered before it is loaded.
    rt().registry().add<Manager>("test.Manager");
    rt().registry().add<Asker>("test.Asker");
    writeResource("scenes/Managers.json", R"({"objects": [
        {"name": "Asker", "components": [{"type": "test.Asker"}]},
        {"name": "Hidden", "active": false, "components": [{"type": "test.Manager"}]},
        {"name": "Outer", "children": [{"name": "Inner", "components": [{"type": "test.Manager"}]}]},
        {"name": "Later", "components": [{"type": "test.Manager"}]}]})");
    std::string error;
    ASSERT_TRUE(rt().loadSceneNow("Managers", error)) << error;
    Manager* inner = rt().find("Outer/Inner")->getComponent<Manager>();
    // Asker wakes first and its question starts the search: Hidden is passed over as inactive,
    // Inner comes next in tree order, and Later is never reached.
    EXPECT_EQ(rt().find("Asker")->getComponent<Asker>()->atAwake, inner)
        << "not yet awake, the first in tree order on an active object";
    EXPECT_EQ(Manager::Instance(), inner);
    EXPECT_EQ(lines(Level::Warning), Strings{"[SingletonComponent] Instance already set for type Manager"})
        << "the later one woke as the second";
}

TEST_F(SingletonTest, AnInstanceBeingDestroyedOrTornDownIsNeverReturned) {
    // Asked for while its object waits for the end of the frame.
    Manager* doomed = object("Doomed").addComponent<Manager>();
    ASSERT_EQ(Manager::Instance(), doomed);
    rt().destroy(doomed->object());
    // The object still exists until the frame ends, but being marked for destruction is enough to
    // rule its manager out.
    EXPECT_FALSE(Manager::Exists());
    EXPECT_EQ(Manager::Instance(), nullptr);
    Manager* next = object("Next").addComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), next) << "the live one takes over at once";
    frames(1);

    // Asked for by a behaviour torn down after it, in the same teardown.
    engine::Object& group = object("Group");
    group.createChild("Manager").addComponent<Manager>();
    auto* asker = group.createChild("Asker").addComponent<Asker>();
    // Leaves the manager inside the group as the only candidate. The Instance() call below then
    // registers it, so the teardown starts with a registered instance to give up.
    rt().destroy(next->object());
    frames(1);
    ASSERT_NE(Manager::Instance(), nullptr);
    // Holds the asker beyond its destruction so that its recorded answers can still be read.
    auto keep = asker->shared_from_this();
    logs.clear();
    rt().destroy(group);
    frames(1);
    EXPECT_FALSE(asker->existedAtDestroy);
    EXPECT_EQ(asker->atDestroy, nullptr);
    EXPECT_EQ(lines(Level::Warning),
              Strings{"[SingletonComponent] Returning null instance for component of type Manager."});
}

TEST_F(SingletonTest, SettingsComeFromTheResourceNamedAfterTheClassOrAreCreatedWithDefaults) {
    writeResource("Settings.json", R"({"adsEnabled": true, "count": 3})");
    PresentSettings* present = PresentSettings::Instance();
    ASSERT_NE(present, nullptr);
    EXPECT_TRUE(present->adsEnabled);
    EXPECT_EQ(present->count, 3);
    EXPECT_EQ(PresentSettings::Instance(), present) << "loaded once";
    EXPECT_EQ(count(Level::Info, "creating"), 0);

    // Both settings types look for the same resource name, so the file has to go and the cached
    // resource be unloaded before the second type can find it missing.
    std::filesystem::remove(dir_ / "res/Settings.json");
    rt().resources().unload("Settings");
    MissingSettings* missing = MissingSettings::Instance();
    ASSERT_NE(missing, nullptr);
    EXPECT_FALSE(missing->adsEnabled);
    EXPECT_EQ(missing->count, 7);
    // Falling back to the defaults is logged once as information and not as an error, since having
    // no settings file is a normal case.
    EXPECT_EQ(count(Level::Info, "'Settings'"), 1);
    EXPECT_TRUE(lines(Level::Error).empty());
}
