// Screenshot sharing from a share button: one tap captures the screen, the
// picture is read back after the 1 s wait and the share sheet gets the file
// with the exact texts; taps while a share is in progress do nothing; a
// capture that fails shares nothing (not even an older screenshot); leaving
// the screen drops a share in progress. The store link's setting is checked.
#include <filesystem>
#include <fstream>

#include "core/core_fixture.h"
#include "engine/assets.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "platform/testing/test_share_sheet.h"
#include "popups/popup_components.h"
#include "popups/sendo_share/screenshot_manager.h"
#include "popups/sendo_share/sendo_share_manager.h"
#include "popups/share_operation.h"

namespace {

using core::GameInfo;
using popups::ShareOperation;
using SendoShare::ScreenshotManager;

// The button sits in the top right corner over a stretched background. Its pure red and the
// background's blue (red 32, blue 208) are far enough apart for one pixel there to tell whether
// the button was captured.
constexpr const char* kScreen = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Background", "rect": {"stretch": true}, "components": [{"type": "Image", "color": "#2050d0"}]},
    {"name": "ShareButton", "rect": {"anchor": [1, 1], "pivot": [1, 1], "size": [100, 100]},
     "components": [{"type": "Image", "color": "#ff0000"}, {"type": "ShareOperation"},
       {"type": "Button", "onClick": [{"ref": "Canvas/ShareButton", "component": "ShareOperation",
                                       "method": "ButtonClick"}]}]}]}]})";

// The sheet must receive this text unchanged, with the blank line before the link.
const std::string kText =
    "I love this application. You should try too\n\nhttps://play.google.com/store/apps/details?id=com.singcolor.app";

class ScreenshotShare : public coretest::CoreTest {
protected:
    // The backend name is set before start(), and the components are registered before the scene
    // that names them is loaded. The backend decides whether the screen can be read back, which is
    // what separates the failing test from the others.
    void open(const char* backend) {
        backendName = backend;
        start(coretest::kDefaultNow, 270, 480);
        popups::registerPopupComponents(rt());
        writeScene("Screen", kScreen);
        writeScene("Other", R"({"objects": [{"name": "Elsewhere"}]})");
        loadScene("Screen");
        frames(1);
    }
    // The button hides itself on a tap, so the lookup has to find inactive objects too.
    engine::Object& button() { return *rt().findIncludingInactive("Canvas/ShareButton"); }
    ShareOperation& operation() { return *button().getComponent<ShareOperation>(); }
    const std::vector<platform::ShareRequest>& shared() {
        // The cast to a reference throws if the runtime has another kind of share sheet, so a
        // wrong setup cannot pass as "nothing shared".
        return dynamic_cast<platform::TestShareSheet&>(*rt().services().shareSheet).shared();
    }
    std::filesystem::path screenshotPath() { return rt().dataDir() / "Screenshot.png"; }
    void runFor(double seconds) {
        // Time is the app's own clock, which moves on only with frames; the loop may overrun by
        // part of one frame.
        const double end = rt().time().time + seconds;
        while (rt().time().time < end) frames(1);
    }
    std::shared_ptr<engine::Texture> readScreenshot() {
        std::string error;
        // A failed read returns null after the reported expectation, so callers assert the pointer
        // before they use it.
        auto texture = rt().loadImageFile(screenshotPath(), error);
        EXPECT_TRUE(texture) << error;
        return texture;
    }
    void paintBackground(engine::Color color) {
        rt().find("Canvas/Background")->getComponent<engine::Image>()->color = color;
    }
    // Loads are counted by their log line, which shows that a tap was ignored even when no sheet
    // would have appeared anyway.
    int loadsStarted() { return loggedCount("EKRAN GORUNTUSU PAYLAS 2-1 - DABDAA"); }
};

TEST_F(ScreenshotShare, ATapSharesTheScreenOnceAfterTheWaitWithTheExactTexts) {
    open("headless");
    operation().ButtonClick();
    EXPECT_TRUE(GameInfo::ShareMetotBaslatildi());
    EXPECT_FALSE(button().activeSelf()) << "the button hides on its first tap";
    // The capture belongs to the end of a frame, so one frame has to run before the button may be
    // shown again; otherwise it would be in the picture.
    frames(1);  // the captured frame
    // A second tap while the share is in progress does nothing, even with the button shown again.
    button().setActive(true);
    // An accepted tap hides the button, so the button staying visible is the sign that this one
    // was ignored.
    operation().ButtonClick();
    EXPECT_TRUE(button().activeSelf());

    // One frame plus 0.9 s is still inside the wait, and the further 0.2 s takes it past 1 s.
    runFor(0.9);
    EXPECT_TRUE(shared().empty()) << "the picture is read back only after the 1 s wait";
    EXPECT_TRUE(std::filesystem::is_regular_file(screenshotPath())) << "the capture is written after its frame";
    runFor(0.2);
    ASSERT_EQ(shared().size(), 1u);
    EXPECT_EQ(shared()[0].subject, "Mix Gloomo Characters");
    EXPECT_EQ(shared()[0].text, kText);
    EXPECT_EQ(shared()[0].filePath, screenshotPath().string());
    EXPECT_FALSE(GameInfo::ShareMetotBaslatildi());
    EXPECT_EQ(loadsStarted(), 1);
    EXPECT_EQ(loggedCount("EKRAN GORUNTUSU PAYLAS 2-2 - DABDAA"), 1);

    // The file is the screen: its size, the background's blue, and no share button on it.
    auto first = readScreenshot();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->width(), 270);
    EXPECT_EQ(first->height(), 480);
    // This pixel is 5 from the right edge and 5 from the top, where the button is. The blue
    // background gives red 32, below 80; the button would give 255.
    const std::uint8_t* corner = first->image().pixel(265, 5);
    EXPECT_LT(corner[0], 80) << "the button was hidden before the frame was captured";
    EXPECT_GT(corner[2], 150);

    // The next share writes over the same file.
    paintBackground({0.1f, 0.8f, 0.2f, 1});
    // The finished share cleared the flag, so this tap is accepted without reloading the screen.
    operation().ButtonClick();
    runFor(1.1);
    ASSERT_EQ(shared().size(), 2u);
    EXPECT_EQ(shared()[1].filePath, shared()[0].filePath);
    auto second = readScreenshot();
    ASSERT_TRUE(second);
    // The new background's green is 0.8 * 255 = 204, the old one's was 80, so 150 separates them.
    // The point lies at the left edge, away from the button.
    EXPECT_GT(second->image().pixel(10, 240)[1], 150) << "the new screen replaced the old file";
}

TEST_F(ScreenshotShare, TheScreenshotComesBackAsAWholeCentredPictureOrTexture) {
    open("headless");
    ScreenshotManager* shots = ScreenshotManager::Instance();
    ASSERT_NE(shots, nullptr);
    shots->CaptureScreenshot();
    std::shared_ptr<SendoShare::Sprite> sprite;
    std::shared_ptr<engine::Texture> texture;
    // Both callbacks write into locals by reference, so the wait below has to finish before this
    // test returns.
    shots->GetScreenshotAsSprite([&](std::shared_ptr<SendoShare::Sprite> s) { sprite = std::move(s); });
    shots->GetScreenshotAsTexture([&](std::shared_ptr<engine::Texture> t) { texture = std::move(t); });
    runFor(1.1);
    ASSERT_TRUE(sprite);
    ASSERT_TRUE(texture);
    // The rectangle covers the full 270 by 480 screen, and a pivot of one half on each axis puts
    // its centre at the origin.
    EXPECT_EQ(sprite->rect, (engine::Rect{0, 0, 270, 480}));
    EXPECT_EQ(sprite->pivot, (engine::Vec2{0.5f, 0.5f}));
    EXPECT_EQ(sprite->pixelsPerUnit, 100);
    EXPECT_EQ(texture->width(), 270);
    EXPECT_TRUE(shared().empty()) << "loading alone shares nothing";
}

TEST_F(ScreenshotShare, AFailedCaptureSharesNothingNotEvenAnOlderScreenshot) {
    open("test");  // the test backend cannot read the screen back
    // A plain 4 by 4 picture takes 4 * 4 * 4 = 64 bytes. It is written as a valid PNG at the
    // screenshot's own path, so a load that only checked for a file would share it.
    platform::Image old{4, 4, std::vector<std::uint8_t>(64, 200)};
    std::vector<std::uint8_t> png;
    std::string error;
    ASSERT_TRUE(rt().encodePng(old, png, error)) << error;
    std::filesystem::create_directories(rt().dataDir());
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the tap.
    std::ofstream(screenshotPath(), std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());

    operation().ButtonClick();
    runFor(1.2);
    EXPECT_TRUE(shared().empty());
    bool reported = false;
    // rfind with position 0 matches the start of the line only; what follows the prefix may vary.
    for (auto& line : logLines) reported |= line.rfind("Error loading screenshot ", 0) == 0;
    EXPECT_TRUE(reported);
    EXPECT_TRUE(GameInfo::ShareMetotBaslatildi()) << "no sheet was shown";

    // Later taps on this screen are ignored; the next visit of the screen may share again.
    button().setActive(true);
    // The button is active again, so only the flag left set by the failed share can stop this tap.
    // The load count stays at 1.
    operation().ButtonClick();
    runFor(1.2);
    EXPECT_EQ(loadsStarted(), 1);
    loadScene("Screen");
    frames(1);
    // Loading the screen again clears the flag, which is what lets the next tap start a second
    // load.
    EXPECT_FALSE(GameInfo::ShareMetotBaslatildi());
    operation().ButtonClick();
    runFor(1.2);
    EXPECT_EQ(loadsStarted(), 2);
}

TEST_F(ScreenshotShare, LeavingTheScreenDuringTheWaitDropsTheShare) {
    open("headless");
    ScreenshotManager* before = ScreenshotManager::Instance();
    EXPECT_EQ(ScreenshotManager::Instance(), before);
    ASSERT_NE(rt().find("ScreenshotManager"), nullptr) << "it lives on its own object of the scene";

    operation().ButtonClick();
    // Two frames are enough for the capture but stay within the wait, so the scene changes while
    // the load is still pending.
    frames(2);
    rt().loadScene("Other");
    // This runs past the moment the load would have started, so zero loads means that it was
    // dropped and not just late.
    runFor(1.2);
    EXPECT_TRUE(shared().empty());
    EXPECT_EQ(loadsStarted(), 0) << "the load went with its scene";
    EXPECT_FALSE(GameInfo::ShareMetotBaslatildi());
    EXPECT_EQ(rt().find("ScreenshotManager"), nullptr);
    // The manager's object went with the scene, so this call has to create a new one in the
    // current scene.
    ScreenshotManager::Instance();
    EXPECT_NE(rt().find("ScreenshotManager"), nullptr) << "made again on the next use";
}

TEST(StoreDetailsAddress, OnlyAnHttpsAddressIsTaken) {
    struct Case {
        const char* json;
        bool ok;
    };
    const Case cases[] = {
        {R"({"storeDetailsAddress": "https://play.google.com/store/apps/details?"})", true},
        {R"({"storeDetailsAddress": "http://play.google.com/store/apps/details?"})", false},
        {R"({"storeDetailsAddress": "javascript:alert(1)//"})", false},
        {R"({"storeDetailsAddress": "https://"})", false},
        {R"({"storeDetailsAddress": 7})", false},
        {R"({"other": "https://x/"})", false},
        {R"(["https://x/"])", false},
        {"{not json", false},
    };
    for (const Case& c : cases) {
        std::string error;
        auto address = SendoShare::parseStoreDetailsAddress(c.json, error);
        EXPECT_EQ(address.has_value(), c.ok) << c.json;
        // Exactly one outcome is allowed: an address with an empty error, or no address with a
        // message.
        EXPECT_EQ(error.empty(), c.ok) << c.json;
    }
}

}  // namespace
