// The desktop share sheet on screen: the overlay shows the shared picture,
// subject and text over everything, its buttons reach the sheet (copy,
// close), a tap beside the panel closes it without reaching the screen
// below, and a share without a file shows neither picture nor folder button.
#include "app/share_sheet_overlay.h"

#include <gtest/gtest.h>

#include "engine/assets.h"
#include "engine/engine_modules.h"
#include "engine/object.h"
#include "engine/runtime_fixture.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/desktop/desktop_share_sheet.h"
#include "platform/support/atomic_file.h"

namespace {

// Fixture that puts a real desktop share sheet and its overlay over a scene with one full-screen
// button. Copied text and taps that reach that button are recorded, so tests can check both what
// the sheet did and what it kept from the screen below.
class ShareSheetOverlayTest : public enginetest::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        engine::installEngineModules(rt());
        // A button over the whole screen, to see whether taps get past the sheet.
        writeResource("scenes/Screen.json", R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}],
          "children": [{"name": "Below", "rect": {"stretch": true}, "components": [{"type": "Image"}, {"type": "Button"}]}]}]})");
        std::string error;
        ASSERT_TRUE(rt().loadSceneNow("Screen", error)) << error;
        rt().find("Canvas/Below")->getComponent<engine::Button>()->onClick.add([this] { ++tapsBelow; });

        // The clipboard is replaced by a function that records the text and reports success, so no
        // test touches the system's clipboard.
        auto owned = std::make_unique<platform::DesktopShareSheet>(
            platform::DesktopShareSheetOptions{.dataDir = dir_ / "data",
                                               .clipboard =
                                                   [this](const std::string& text, std::string&) {
                                                       clipboard.push_back(text);
                                                       return true;
                                                   },
                                               .log = [](int, std::string_view) {}});
        // The raw pointer is taken before ownership moves to the services. Moving the unique_ptr
        // does not move the sheet itself, so the pointer and the overlay's reference stay valid
        // while the services hold it.
        sheet = owned.get();
        rt().services().shareSheet = std::move(owned);
        rt().addSystem(std::make_unique<app::ShareSheetOverlay>(*sheet));
        frames(1);
    }

    // Writes an opaque white PNG into the sheet's data directory and returns its path. The buffer
    // holds four bytes per pixel, so 40 by 80 takes 12800 bytes. The file name is fixed, so a
    // second call replaces the first picture.
    std::string picture(int width, int height) {
        platform::Image image{width, height,
                              std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 255)};
        std::vector<std::uint8_t> png;
        std::string error;
        EXPECT_TRUE(rt().encodePng(image, png, error)) << error;
        auto path = dir_ / "data" / "Screenshot.png";
        EXPECT_TRUE(platform::writeFileAtomically(path, png, error)) << error;
        return path.string();
    }
    // Takes screen coordinates. Press and release go into separate frames, so the UI sees a full
    // tap and has acted on it when this returns.
    void tapAt(engine::Vec2 c) {
        rt().injectEvent({platform::WindowEvent::Type::PointerDown, 0, c.x, c.y});
        frames(1);
        rt().injectEvent({platform::WindowEvent::Type::PointerUp, 0, c.x, c.y});
        frames(1);
    }
    // Taps the centre of the object's rectangle, converted from its own coordinates to the
    // screen's, so tests do not depend on the layout.
    void tap(const std::string& name) {
        engine::Object* o = rt().find(name);
        ASSERT_TRUE(o) << name << " is not on screen";
        tapAt(o->localToScreen().apply(o->localRect().center()));
    }
    bool onScreen(const std::string& name) { return rt().find(name) != nullptr; }
    // Needs an object that is on screen and has a Text component; check with onScreen first when
    // that is in doubt.
    std::string textOf(const std::string& name) { return rt().find(name)->getComponent<engine::Text>()->text; }

    platform::DesktopShareSheet* sheet = nullptr;
    std::vector<std::string> clipboard;
    int tapsBelow = 0;
};

TEST_F(ShareSheetOverlayTest, ShowsThePictureSubjectAndTextAndItsButtonsReachTheSheet) {
    EXPECT_FALSE(onScreen("ShareSheet/ShareSheetView"));
    ASSERT_TRUE(sheet->share({.text = "I love this\n\nhttps://x", .subject = "Mix", .filePath = picture(40, 80)}));
    // The overlay picks up the new share during a frame, so nothing is on screen until this has
    // run.
    frames(1);
    ASSERT_TRUE(onScreen("ShareSheet/ShareSheetView"));
    const std::string panel = "ShareSheet/ShareSheetView/ShareSheetPanel/";
    EXPECT_EQ(textOf(panel + "ShareSheetSubject"), "Mix");
    EXPECT_EQ(textOf(panel + "ShareSheetText"), "I love this\n\nhttps://x");
    auto* image = rt().find(panel + "ShareSheetPicture")->getComponent<engine::Image>();
    ASSERT_TRUE(image->sharedTexture());
    // A width of 40 matches the picture just written, so the texture came from the shared file.
    EXPECT_EQ(image->sharedTexture()->width(), 40);
    EXPECT_TRUE(onScreen(panel + "ShareSheetOpenFolder"));

    tap(panel + "ShareSheetCopy");
    // Only the text is copied, without the subject.
    EXPECT_EQ(clipboard, std::vector<std::string>{"I love this\n\nhttps://x"});
    EXPECT_TRUE(onScreen("ShareSheet/ShareSheetView")) << "copying keeps the sheet open";
    tap(panel + "ShareSheetClose");
    EXPECT_FALSE(sheet->showing());
    EXPECT_FALSE(onScreen("ShareSheet/ShareSheetView"));
    // The button below fills the whole screen, so both taps above lay over it and neither got
    // through.
    EXPECT_EQ(tapsBelow, 0);
}

TEST_F(ShareSheetOverlayTest, ATapBesideThePanelClosesItWithoutReachingTheScreenBelow) {
    ASSERT_TRUE(sheet->share({.text = "t", .subject = "s", .filePath = picture(8, 8)}));
    frames(1);
    tapAt({540, 100});  // near the top, above the panel
    EXPECT_FALSE(sheet->showing());
    EXPECT_EQ(tapsBelow, 0);
    // The same point again. Now the tap counts, which proves that the button does lie there and
    // that the sheet held back the first tap.
    tapAt({540, 100});
    EXPECT_EQ(tapsBelow, 1) << "with the sheet gone the screen takes taps again";
}

TEST_F(ShareSheetOverlayTest, AShareWithoutAFileShowsNoPictureAndNoFolderButton) {
    // Shares a picture first and leaves the sheet open, so the second share has to remove the
    // picture and folder button already built, not merely leave them out.
    ASSERT_TRUE(sheet->share({.text = "t", .subject = "s", .filePath = picture(8, 8)}));
    frames(1);
    ASSERT_TRUE(sheet->share({.text = "only text", .subject = "s", .filePath = std::nullopt}));
    frames(1);
    const std::string panel = "ShareSheet/ShareSheetView/ShareSheetPanel/";
    EXPECT_EQ(textOf(panel + "ShareSheetText"), "only text") << "the next share refills the sheet";
    EXPECT_FALSE(onScreen(panel + "ShareSheetPicture"));
    EXPECT_FALSE(onScreen(panel + "ShareSheetOpenFolder"));
}

}  // namespace
