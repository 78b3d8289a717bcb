#include "engine/stored_settings.h"

#include <fstream>

#include "runtime_fixture.h"

class StoredSettingsTest : public enginetest::RuntimeTest {};

TEST_F(StoredSettingsTest, SavedValuesSurviveARestartAndUnsavedOnesDoNot) {
    rt().settings().setInt("DMS", 2);
    rt().settings().setString("DORK", "1-5-9");
    ASSERT_TRUE(rt().settings().save());
    rt().settings().setInt("DLS", 1);  // never saved
    start();
    EXPECT_TRUE(rt().settings().hasKey("DMS"));
    EXPECT_EQ(rt().settings().getInt("DMS"), 2);
    EXPECT_EQ(rt().settings().getString("DORK"), "1-5-9");
    EXPECT_FALSE(rt().settings().hasKey("DLS"));
}

TEST_F(StoredSettingsTest, MissingKeysAndWrongTypesGiveTheFallback) {
    auto& s = rt().settings();
    s.setString("T", "text");
    EXPECT_EQ(s.getInt("absent", 42), 42);
    EXPECT_EQ(s.getInt("T", -1), -1);
    EXPECT_EQ(s.getString("absent", "x"), "x");
    s.deleteKey("T");
    EXPECT_FALSE(s.hasKey("T"));
}

TEST_F(StoredSettingsTest, ADamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    rt().settings().setInt("DMS", 1);
    ASSERT_TRUE(rt().settings().save());
    rt_.reset();
    { std::ofstream(dir_ / "data/settings.json") << "{\"DMS\": 1, trunc"; }
    start();
    EXPECT_FALSE(rt().settings().hasKey("DMS"));
    EXPECT_TRUE(std::filesystem::exists(dir_ / "data/settings.json.damaged")) << "the damaged file is not thrown away";
}

TEST_F(StoredSettingsTest, SaveLeavesNoTemporaryFilesBehind) {
    for (int i = 0; i < 5; ++i) {
        rt().settings().setInt("K", i);
        ASSERT_TRUE(rt().settings().save());
    }
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(dir_ / "data")) {
        (void)e;
        ++files;
    }
    EXPECT_EQ(files, 1);
}
