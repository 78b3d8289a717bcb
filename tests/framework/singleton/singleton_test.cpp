#include "framework/singleton/singleton_component.h"

#include "framework/singleton/singleton_settings_asset.h"
#include "framework/framework_fixture.h"

using engine::log::Level;
using Strings = std::vector<std::string>;

namespace {

class Manager : public Quillon::SingletonComponent<Manager> {};

// One settings type per case: the loaded settings live for the process.
template <int N>
struct Settings : Quillon::SingletonSettingsAsset<Settings<N>> {
    bool adsEnabled = false;
    int count = 7;
    void fromJson(const nlohmann::json& j) {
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
    frames(1);
    EXPECT_FALSE(Manager::Exists()) << "Exists never searches";
    EXPECT_EQ(Manager::Instance(), second);
    EXPECT_TRUE(Manager::Exists());
}

TEST_F(SingletonTest, SettingsComeFromTheResourceNamedAfterTheClassOrAreCreatedWithDefaults) {
    writeResource("Settings.json", R"({"adsEnabled": true, "count": 3})");
    PresentSettings* present = PresentSettings::Instance();
    ASSERT_NE(present, nullptr);
    EXPECT_TRUE(present->adsEnabled);
    EXPECT_EQ(present->count, 3);
    EXPECT_EQ(PresentSettings::Instance(), present) << "loaded once";
    EXPECT_EQ(count(Level::Info, "creating"), 0);

    std::filesystem::remove(dir_ / "res/Settings.json");
    rt().resources().unload("Settings");
    MissingSettings* missing = MissingSettings::Instance();
    ASSERT_NE(missing, nullptr);
    EXPECT_FALSE(missing->adsEnabled);
    EXPECT_EQ(missing->count, 7);
    EXPECT_EQ(count(Level::Info, "'Settings'"), 1);
    EXPECT_TRUE(lines(Level::Error).empty());
}
