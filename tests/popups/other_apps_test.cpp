// The other-apps screen: the list's contents and random order, what its
// buttons open, the share button's link, and the way home with the lowered
// ask counter.
#include "platform/testing/test_share_sheet.h"
#include "popups/uygulama_buton.h"
#include "popups_fixture.h"

namespace {

using core::GameInfo;

// A small version of the screen: one component refers to the Home and Share buttons by path, the
// other fills the list from the button template. The list is 1400 high and centred on a 1920
// screen, which leaves 260 above it; the 200 high buttons in the top corners therefore stay clear
// of it, and a tap on one cannot hit the other.
constexpr const char* kScreen = R"({"objects": [
  {"name": "Managers", "components": [{"type": "UygulamalarEkraniButonlar", "anasayfaButon": {"ref": "Canvas/Home"},
                                       "paylasButon": {"ref": "Canvas/Share"}}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Home", "rect": {"anchor": [0, 1], "pivot": [0, 1], "size": [200, 200]}, "components": [{"type": "Image"}]},
    {"name": "Share", "rect": {"anchor": [1, 1], "pivot": [1, 1], "size": [200, 200]}, "components": [{"type": "Image"}]},
    {"name": "Content", "rect": {"anchor": [0.5, 0.5], "size": [1080, 1400]}, "components": [
      {"type": "VerticalLayoutGroup"},
      {"type": "UygulamalarContent", "uygulamaButon": {"template": "Templates/UygulamaButon"}}]}]}]})";

class OtherApps : public popupstest::PopupsTest {
protected:
    void open(const std::string& platformName = "Android") {
        startApp(platformName);
        writeScene("Others", kScreen);
        loadScene("Others");
        frames(2);
    }
    // Names in child order, which is the order of the list; the number in a name is the app's
    // index.
    std::vector<std::string> listed() {
        std::vector<std::string> names;
        for (auto& child : object("Canvas/Content").children()) names.push_back(child->name());
        return names;
    }
};

TEST_F(OtherApps, ListsEveryAppButThisOneInRandomOrder) {
    open();
    std::set<std::vector<std::string>> orders;
    // Two buttons have two possible orders. With an even shuffle, twelve visits all show the same
    // one with a chance of 2 in 4096, so a missing order points to a list that is not shuffled.
    for (int visit = 0; visit < 12; ++visit) {
        loadScene("Others");
        frames(2);
        auto names = listed();
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()),
                  (std::set<std::string>{"UygulamaButon0", "UygulamaButon2"}));
        orders.insert(names);
    }
    EXPECT_EQ(orders.size(), 2u) << "both orders should come up";

    const auto& addresses = GameInfo::UygulamaPaketAdresleri();
    // Wherever the shuffle puts a button, its picture id and address must still belong to the
    // index in its name.
    for (int index : {0, 2}) {
        auto* button =
            object("Canvas/Content/UygulamaButon" + std::to_string(index)).getComponent<popups::UygulamaButon>();
        EXPECT_EQ(button->uygulamaResimId, index);
        EXPECT_EQ(button->uygulamaAdres, addresses[index]);
    }
}

TEST_F(OtherApps, ButtonsOpenTheDeveloperPageAsStoredAndAppsAsStoreLinksOnlyOnline) {
    open();
    const auto& addresses = GameInfo::UygulamaPaketAdresleri();
    GameInfo::internetVar() = false;
    tap("Canvas/Content/UygulamaButon0");
    tap("Canvas/Content/UygulamaButon2");
    EXPECT_TRUE(openedLinks().empty());
    // Taps made offline are dropped, not kept for later: once the connection is back, just the two
    // new taps open links. Entry 0 is opened as stored, while entry 2 gets the store prefix.
    GameInfo::internetVar() = true;
    tap("Canvas/Content/UygulamaButon0");
    tap("Canvas/Content/UygulamaButon2");
    EXPECT_EQ(openedLinks(), (std::vector<std::string>{addresses[0], "market://details?" + addresses[2]}));
}

TEST_F(OtherApps, ShareOffersThisAppsStoreLinkOnlyOnline) {
    open();
    auto& sheet = dynamic_cast<platform::TestShareSheet&>(*rt().services().shareSheet);
    GameInfo::internetVar() = false;
    tap("Canvas/Share");
    EXPECT_TRUE(sheet.shared().empty());

    GameInfo::internetVar() = true;
    tap("Canvas/Share");
    ASSERT_EQ(sheet.shared().size(), 1u);
    const platform::ShareRequest& request = sheet.shared()[0];
    EXPECT_EQ(request.subject, "I love this game");
    EXPECT_EQ(request.text,
              "I love this application. You should try too\n\n"
              "https://play.google.com/store/apps/details?id=com.singcolor.app");
    EXPECT_FALSE(request.filePath) << "a link alone: no screenshot is taken here";
    EXPECT_EQ(sceneName(), "Others");
    tap("Canvas/Share");
    EXPECT_EQ(sheet.shared().size(), 2u) << "each tap offers the link again";
}

TEST_F(OtherApps, ShareWithoutAUsableStoreAddressOffersNothingAndSaysWhy) {
    // open() is not used here, because the settings file has to be in place before the screen is
    // loaded.
    startApp();
    std::filesystem::create_directories(dir_ / "res/Data");
    // The address is refused for its http scheme, and the log line looked for below names https as
    // the requirement.
    std::ofstream(dir_ / "res/Data/ShareSettings.json") << R"({"storeDetailsAddress": "http://example.com/?"})";
    writeScene("Others", kScreen);
    loadScene("Others");
    frames(2);
    GameInfo::internetVar() = true;
    tap("Canvas/Share");
    EXPECT_TRUE(dynamic_cast<platform::TestShareSheet&>(*rt().services().shareSheet).shared().empty());
    EXPECT_EQ(std::count_if(logLines.begin(), logLines.end(),
                            [](const std::string& l) { return l.find("must be an https address") != l.npos; }),
              1);
}

TEST_F(OtherApps, HomeLowersTheStoredAskCounterEvenBelowZero) {
    open();
    tap("Canvas/Home");
    EXPECT_EQ(sceneName(), "YeniAcilisEkran");
    // Nothing was stored before, so the counter goes from 0 to -1. The back key then takes the
    // same way home and lowers it to -2, which shows that there is no floor at zero.
    EXPECT_EQ(settings().getInt("DRB"), -1);
    loadScene("Others");
    frames(2);
    back();
    EXPECT_EQ(sceneName(), "YeniAcilisEkran");
    EXPECT_EQ(settings().getInt("DRB"), -2);
}

TEST_F(OtherApps, TheBackKeyDoesNothingOffAndroid) {
    open("WindowsPlayer");
    back();
    EXPECT_EQ(sceneName(), "Others");
    // Asks for the key itself, since a value of 0 would not tell an untouched counter from a
    // stored zero.
    EXPECT_FALSE(settings().hasKey("DRB"));
}

}  // namespace
