// The play screen's set-up: long-sound switch pictures, title, credits line,
// pose pictures and the banner-area text, and where a content error stops it.
#include <filesystem>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "soundtest/play_mod_manager.h"
#include "soundtest_fixture.h"

namespace {

using core::GameInfo;

// Expected in DeveloperName when internetVar() is false; when it is true the label ends up empty.
constexpr const char* kOfflineBanner = "** Bopz All Mods * Bopz Sing and Dance **\n____Orvel Games____";

// Builds the scene's JSON by joining strings. The credits go in unescaped, so a quote or backslash
// in them would break the JSON. Each optional object carries its own trailing comma, which keeps
// the list valid when it is left out.
std::string screen(const std::string& credits, bool withTitle = true, bool withImage3 = true) {
    std::string title = withTitle ? R"({"name": "KarakterAdi", "components": [{"type": "Text", "text": "?"}]},)" : "";
    std::string image3 = withImage3 ? R"({"name": "Image3", "components": [{"type": "Image"}]},)" : "";
    return R"({"objects": [
      {"name": "Manager", "components": [{"type": "PlayModManager",
        "longSoundOnToggle": {"ref": "LongOn"}, "longSoundOfToggle": {"ref": "LongOff"}}]},
      {"name": "LongOn"}, {"name": "LongOff"},)" +
           title + R"({"name": "CopyrightText", "components": [{"type": "Text", "text": ")" + credits + R"("}]},
      {"name": "Image1", "components": [{"type": "Image"}]},
      {"name": "Image2", "components": [{"type": "Image"}]},)" +
           image3 + R"({"name": "Image4", "components": [{"type": "Image"}]},
      {"name": "DeveloperName", "components": [{"type": "Text", "text": "untouched"}]}]})";
}

TEST(CreditsPlaceholder, EveryOccurrenceIsReplacedOnce) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // The scan goes from left to right without overlap: in "AAA" the first two letters become "X"
    // and the single "A" left over matches nothing, giving "XA".
    const Case cases[] = {
        {"AA", "X"},
        {"(c) AA.", "(c) X."},
        {"AA and AA", "X and X"},
        {"AAA", "XA"},
        {"no placeholder", "no placeholder"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(soundtest::replaceAll(c.text, "AA", "X"), c.expected) << c.text;
    // A replacement that itself contains the placeholder is not replaced again.
    EXPECT_EQ(soundtest::replaceAll("AA|AA", "AA", "AAB"), "AAB|AAB");
}

class PlayScreenSetUp : public soundtesttest::SoundTestRuntime {
protected:
    void SetUp() override {
        SoundTestRuntime::SetUp();
        startApp();
        // Character 7 is entry 6 of the table and folder 1_Karakterler/7. The sibling index 15
        // comes back in the credits as "15/112".
        GameInfo::SecilenResimNo() = 7;
        GameInfo::SiblingIndex() = 15;
    }
    // Overwrites the same scene name on each call, so a test can open several variants in turn.
    void open(const std::string& scene) {
        writeScene("Play", scene);
        loadScene("Play");
        frames(1);
    }
    std::string text(const std::string& path) { return component<engine::Text>(path).text; }
    // An image without a texture gives "", which the tests read as "this picture was never set".
    std::string poseOf(const std::string& image) {
        auto t = component<engine::Image>(image).sharedTexture();
        return t ? t->resourcePath() : "";
    }
};

TEST_F(PlayScreenSetUp, FillsTitleCreditsPosesAndBanner) {
    GameInfo::internetVar() = false;
    open(screen("AA"));
    const std::string name = GameInfo::KarakterBilgileri()[6].KarakterAdi;
    EXPECT_EQ(text("KarakterAdi"), name);
    EXPECT_EQ(text("CopyrightText"), name + " Mod - Bopz Mod Test 15/112");
    // Object names count from 1 and pose files from 0, so Image1 takes pose 0 and Image4 pose 3.
    // The pictures are loaded but start hidden.
    for (int i = 0; i < 4; ++i) {
        const std::string image = "Image" + std::to_string(i + 1);
        EXPECT_EQ(poseOf(image), "1_Karakterler/7/2/" + std::to_string(i)) << image;
        EXPECT_FALSE(shown(image)) << image;
    }
    // The number before the dots is the count of poses found: 4 here, 2 in the test with the
    // shortened folder.
    EXPECT_TRUE(logged("4....................."));
    EXPECT_EQ(text("DeveloperName"), kOfflineBanner);
}

TEST_F(PlayScreenSetUp, CreditsWithoutPlaceholderStayAndOnlineBannerIsEmpty) {
    GameInfo::internetVar() = true;
    open(screen("Bopz (c) 2024"));
    EXPECT_EQ(text("CopyrightText"), "Bopz (c) 2024");
    EXPECT_EQ(text("DeveloperName"), "");
}

// The placeholder is filled from the title, so without a KarakterAdi label the credits keep their
// raw "AA", while the poses and the banner are still set.
TEST_F(PlayScreenSetUp, CreditsNeedTheTitleLabel) {
    open(screen("AA", /*withTitle=*/false));
    EXPECT_EQ(text("CopyrightText"), "AA");
    EXPECT_EQ(poseOf("Image1"), "1_Karakterler/7/2/0") << "the rest of the set-up goes on";
    EXPECT_EQ(text("DeveloperName"), kOfflineBanner);
}

TEST_F(PlayScreenSetUp, LongSoundSwitchFollowsTheStoredValue) {
    struct Case {
        std::optional<int> stored;
        bool onShown;
    };
    // Just a stored 1 hides LongOn and shows LongOff. The values 0 and 2 and a missing key all
    // give the opposite.
    const Case cases[] = {{1, false}, {2, true}, {0, true}, {std::nullopt, true}};
    for (const auto& c : cases) {
        if (c.stored) settings().setInt("DLS", *c.stored);
        else settings().deleteKey("DLS");
        open(screen("AA"));
        EXPECT_EQ(shown("LongOn"), c.onShown) << (c.stored ? *c.stored : -1);
        EXPECT_EQ(shown("LongOff"), !c.onShown) << (c.stored ? *c.stored : -1);
    }
}

// The images are handled in order, so the state left behind shows where the work stopped: Image2
// has its pose and is hidden, Image4 has no texture and is still visible, and the banner label
// keeps its first text.
TEST_F(PlayScreenSetUp, MissingPoseImageStopsTheSetUpThere) {
    open(screen("AA", true, /*withImage3=*/false));
    EXPECT_EQ(poseOf("Image2"), "1_Karakterler/7/2/1");
    EXPECT_FALSE(shown("Image2"));
    EXPECT_EQ(poseOf("Image4"), "");
    EXPECT_TRUE(shown("Image4"));
    EXPECT_EQ(text("DeveloperName"), "untouched") << "the banner step is not reached";
}

TEST_F(PlayScreenSetUp, ShortPoseListStopsTheSetUpThere) {
    // A character folder with two poses only, ahead of the generated content.
    const auto folder = dir_ / "res/1_Karakterler/7/2";
    std::filesystem::create_directories(folder);
    // With poses 0 and 1 alone, Image1 and Image2 can be filled and Image3 is the first without a
    // picture.
    for (const char* pose : {"0.png", "1.png"})
        std::filesystem::copy_file(std::filesystem::path(SC_CONTENT_DIR) / "1_Karakterler/7/2" / pose, folder / pose);
    open(screen("AA"));
    EXPECT_TRUE(logged("2....................."));
    EXPECT_EQ(poseOf("Image2"), "1_Karakterler/7/2/1");
    EXPECT_EQ(poseOf("Image3"), "");
    EXPECT_TRUE(shown("Image3"));
    EXPECT_EQ(text("DeveloperName"), "untouched");
}

TEST_F(PlayScreenSetUp, ArrowPicturesAreLoadedByNumberAndHidden) {
    // There is no PlayModManager in this scene, so the loading and hiding come from OkResimi
    // alone. Each one refers to its own object through "kendisi", and imageNo picks the file: 2
    // gives 1_Karakterler/7/2_2.
    open(R"({"objects": [
      {"name": "Sing2", "components": [{"type": "Image"}, {"type": "OkResimi", "imageNo": 2, "kendisi": {"ref": "Sing2"}}]},
      {"name": "Sing4", "components": [{"type": "Image"}, {"type": "OkResimi", "imageNo": 4, "kendisi": {"ref": "Sing4"}}]}]})");
    for (int k : {2, 4}) {
        const std::string picture = "Sing" + std::to_string(k);
        const std::string path = "1_Karakterler/7/2_" + std::to_string(k);
        EXPECT_EQ(poseOf(picture), path);
        EXPECT_FALSE(shown(picture));
        EXPECT_TRUE(logged(path));
    }
}

}  // namespace
