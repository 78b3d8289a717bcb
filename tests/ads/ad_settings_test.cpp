// The ad ids of the build: the shipped resource parses, and texts of the wrong
// form are refused with a message naming what is wrong.
#include "ads/ad_settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

TEST(AdSettingsTest, TheShippedSettingsParse) {
    std::ifstream in(std::string(SC_RESOURCES_DIR) + "/Data/AdSettings.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto s = ads::parseAdSettings(text.str(), error);
    // ASSERT rather than EXPECT, because the lines below dereference s and must not run without a
    // value.
    ASSERT_TRUE(s) << error;
    EXPECT_FALSE(s->bannerUnitId.empty());
    // Catches one id pasted into both fields, which would still parse.
    EXPECT_NE(s->bannerUnitId, s->interstitialUnitId);
    EXPECT_EQ(s->testDeviceIds[0].size(), 32u);
}

TEST(AdSettingsTest, RefusesTextsOfTheWrongForm) {
    // A fragment without braces, so each case can leave fields out, repeat one or add a device
    // list of its own.
    const std::string ids = R"("appId": "a", "bannerUnitId": "b", "interstitialUnitId": "i", "rewardedUnitId": "r",
                               "appOpenUnitId": "o")";
    const std::string good = R"(["0123456789ABCDEF0123456789ABCDEF", "FEDCBA9876543210FEDCBA9876543210"])";
    struct Case {
        std::string json, errorHas;
    };
    // The second text names what the error must mention: the fault in the JSON, the field, or the
    // device id by its index from zero. The lower-case id stands first and gives index 0; the
    // eight-character id stands second and gives index 1.
    const std::vector<Case> cases = {
        {"{", "not valid JSON"},
        {"[1]", "expected an object"},
        {R"({"appId": "a", "testDeviceIds": )" + good + "}", "bannerUnitId"},
        {"{" + ids + R"(, "appId": "", "testDeviceIds": )" + good + "}", "appId"},
        {"{" + ids + "}", "testDeviceIds"},
        {"{" + ids + R"(, "testDeviceIds": ["0123456789ABCDEF0123456789ABCDEF"]})", "testDeviceIds"},
        {"{" + ids + R"(, "testDeviceIds": ["0123456789abcdef0123456789abcdef", "FEDCBA9876543210FEDCBA9876543210"]})",
         "test device id 0"},
        {"{" + ids + R"(, "testDeviceIds": ["0123456789ABCDEF0123456789ABCDEF", "FEDCBA98"]})", "test device id 1"},
    };
    for (const auto& c : cases) {
        // Declared inside the loop so that a message left by one case cannot satisfy the next.
        std::string error;
        EXPECT_FALSE(ads::parseAdSettings(c.json, error)) << c.json;
        EXPECT_NE(error.find(c.errorHas), std::string::npos) << c.json << " -> " << error;
    }
    std::string error;
    // The same fragments, joined without a fault, must parse. This shows that the refusals above
    // come from what each case changed.
    auto s = ads::parseAdSettings("{" + ids + R"(, "testDeviceIds": )" + good + "}", error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->rewardedUnitId, "r");
    EXPECT_EQ(s->testDeviceIds[1], "FEDCBA9876543210FEDCBA9876543210");
}

}  // namespace
