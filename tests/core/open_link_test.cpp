// Opening links: a link goes to the device's opener unchanged; one the
// device cannot open is logged and named in a toast instead of being lost.
#include "core/open_link.h"
#include "core_fixture.h"
#include "engine/ui/toast_overlay.h"
#include "platform/testing/test_url_opener.h"

namespace {

class OpenLinkTest : public coretest::CoreTest {
protected:
    // An empty scene is loaded so that a toast is the only thing a test can find in it.
    void SetUp() override {
        CoreTest::SetUp();
        start();
        writeScene("Empty", R"({"objects": []})");
        loadScene("Empty");
    }
    // Casting to a reference throws std::bad_cast if some other opener is installed, so a wrong
    // setup fails at once.
    platform::TestUrlOpener& opener() { return dynamic_cast<platform::TestUrlOpener&>(*rt().services().urlOpener); }
    engine::ToastOverlay& toast() { return *rt().system<engine::ToastOverlay>(); }
};

TEST_F(OpenLinkTest, HandsTheLinkToTheDeviceUnchanged) {
    EXPECT_EQ(core::StoreLink("id=a.b"), "market://details?id=a.b");
    EXPECT_TRUE(core::OpenLink("market://details?id=a.b"));
    EXPECT_EQ(opener().opened(), std::vector<std::string>{"market://details?id=a.b"});
    // A toast needs a frame to appear, so checking without one would prove nothing.
    frames(1);
    EXPECT_EQ(toast().shownText(), "");
}

TEST_F(OpenLinkTest, ALinkTheDeviceCannotOpenIsLoggedAndShownForAWhile) {
    opener().setResult(false);
    EXPECT_FALSE(core::OpenLink("market://details?id=a.b"));
    EXPECT_TRUE(logged("Could not open link: market://details?id=a.b"));
    frames(1);
    // Searching for the link inside the text leaves the wording around it free to change.
    EXPECT_NE(toast().shownText().find("market://details?id=a.b"), std::string::npos);
    engine::Object* shown = rt().find("Toast/ToastPanel/ToastText");
    ASSERT_NE(shown, nullptr);
    // The wait stops about 0.2 seconds before the toast's time is up, measured in unscaled time.
    double end = rt().time().unscaledTime + engine::ToastOverlay::kDefaultSeconds - 0.2;
    while (rt().time().unscaledTime < end) frames(1);
    EXPECT_NE(toast().shownText(), "") << "still shown shortly before its time is up";
    // Adding 0.4 moves the mark from 0.2 seconds before the end to 0.2 after it, so the two checks
    // enclose the moment of hiding.
    end += 0.4;
    while (rt().time().unscaledTime < end) frames(1);
    EXPECT_EQ(toast().shownText(), "");
    EXPECT_EQ(rt().find("Toast/ToastPanel/ToastText"), nullptr);
}

}  // namespace
