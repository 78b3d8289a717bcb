// The controls section of the widget gallery, driven through the headless
// app: buttons in their states, then the lists page with a scroll list that
// is dragged and glides on, and a pager whose nested list hands sideways
// swipes to the pager. Screen and canvas are 1080 x 1920 (scale 1).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "e2e/app_runner.h"
#include "e2e/screenshot_pixels.h"

namespace {

using e2e::near;
using e2e::pixel;
using e2e::Rgb;

const nlohmann::json& object(const nlohmann::json& dump, const std::string& name) {
    static const nlohmann::json missing;
    for (auto& o : dump["objects"]) {
        std::string path = o["path"];
        if (path == name || (path.size() > name.size() &&
                             path.compare(path.size() - name.size() - 1, std::string::npos, "/" + name) == 0))
            return o;
    }
    ADD_FAILURE() << "no object " << name << " in the dump";
    return missing;
}

float at(const nlohmann::json& o, const char* section, const char* field, int i) {
    return o[section][field][i].get<float>();
}

}  // namespace

TEST(GalleryControlsE2E, ButtonsScrollListAndNestedPager) {
    e2e::AppRunner runner("gallery_controls");
    auto run = runner.run(R"(frames 3
click TapButton
click TapButton
click DisabledButton
click LockedButton
dump buttons
screenshot buttons
click ListsButton
frames 2
dump lists
screenshot lists
# The scroll list (screen x 40..520, y 680..1620): a quick upward drag.
down 0 280 1400
move 0 280 1380
move 0 280 1300
move 0 280 1200
move 0 280 1100
dump dragged
up 0 280 1100
dump released
frames 20
dump gliding
# The nested list on the pager's first page: mostly sideways, then mostly up.
down 0 900 1200
move 0 880 1195
move 0 800 1190
move 0 700 1185
up 0 700 1185
frames 5
dump swiped
down 0 800 1300
move 0 805 1280
move 0 810 1150
up 0 810 1150
frames 10
dump scrolled
screenshot scrolled
quit
)",
                          {"--scene", "Gallery", "--size", "1080x1920"});
    ASSERT_EQ(run.exitCode, 0) << run.output << run.log;

    // Two clicks counted; the disabled button and the one in a non-interactable group ignore theirs.
    auto buttons = run.dump("buttons");
    ASSERT_TRUE(buttons.is_object());
    EXPECT_EQ(object(buttons, "TapButton")["clicks"], 2);
    EXPECT_EQ(object(buttons, "DisabledButton")["clicks"], 0);
    EXPECT_EQ(object(buttons, "LockedButton")["clicks"], 0);
    EXPECT_EQ(object(buttons, "DisabledButton")["button"]["state"], "disabled");
    EXPECT_EQ(object(buttons, "LockedButton")["button"]["interactable"], false);
    EXPECT_EQ(object(buttons, "TapButton/Label")["text"], "Tap me: 2");
    EXPECT_EQ(object(buttons, "Page")["active"], false);

    auto lists = run.dump("lists");
    EXPECT_EQ(object(lists, "Page")["active"], true);
    EXPECT_EQ(at(object(lists, "ScrollList"), "scrollRect", "contentPosition", 1), 0);
    // The fitter made the 30-item list exactly as tall as its stack: 12 + 30 x 90 + 29 x 10 + 12.
    auto& lastItem = object(lists, "ScrollList/Content/Item30");
    auto& firstItem = object(lists, "ScrollList/Content/Item1");
    EXPECT_NEAR(lastItem["screenRect"][1].get<float>() - firstItem["screenRect"][1].get<float>(), 29 * 100, 0.5);

    // The drag moved the list up by the pointer's travel after the threshold, and it kept moving.
    auto dragged = run.dump("dragged");
    auto released = run.dump("released");
    EXPECT_NEAR(at(object(dragged, "ScrollList"), "scrollRect", "contentPosition", 1), 280, 0.5);
    auto gliding = run.dump("gliding");
    float atRelease = at(object(released, "ScrollList"), "scrollRect", "contentPosition", 1);
    float later = at(object(gliding, "ScrollList"), "scrollRect", "contentPosition", 1);
    float releaseSpeed = at(object(released, "ScrollList"), "scrollRect", "velocity", 1);
    float laterSpeed = at(object(gliding, "ScrollList"), "scrollRect", "velocity", 1);
    EXPECT_GT(atRelease, 280);  // the release frame already glides
    EXPECT_GT(releaseSpeed, 500);
    EXPECT_GT(later, atRelease + 200);
    EXPECT_GT(laterSpeed, 0);
    EXPECT_LT(laterSpeed, releaseSpeed);
    // Releasing a drag is no click: the item under the finger was pressed, then let go by the drag.
    EXPECT_EQ(object(gliding, "ScrollList/Content/Item8")["button"]["state"], "normal");

    // The sideways swipe on the nested list turned the pager; the list stayed put.
    auto swiped = run.dump("swiped");
    float pagerX = at(object(swiped, "Pager"), "scrollRect", "contentPosition", 0);
    EXPECT_NEAR(pagerX, -180, 0.5);  // the pager does not glide
    EXPECT_EQ(at(object(swiped, "NestedList"), "scrollRect", "contentPosition", 1), 0);
    EXPECT_EQ(object(swiped, "NestedList")["routedDrags"], 1);
    // The upward drag scrolled the nested list and left the pager where it was.
    auto scrolled = run.dump("scrolled");
    EXPECT_NEAR(at(object(scrolled, "Pager"), "scrollRect", "contentPosition", 0), pagerX, 0.5);
    EXPECT_GT(at(object(scrolled, "NestedList"), "scrollRect", "contentPosition", 1), 100);
    EXPECT_EQ(object(scrolled, "NestedList")["routedDrags"], 1);

    // Pictures: the buttons in their colours, the page over the graphics, the list scrolled on.
    auto before = run.screenshot("buttons");
    auto open = run.screenshot("lists");
    auto after = run.screenshot("scrolled");
    ASSERT_FALSE(before.empty());
    ASSERT_FALSE(after.empty());
    EXPECT_TRUE(near(pixel(before, 60, 1744), {0x2f, 0xbf, 0x71}));    // the tap button's green
    EXPECT_FALSE(near(pixel(before, 310, 1744), {0x4d, 0x9c, 0xff}));  // the disabled one is dimmed
    EXPECT_TRUE(near(pixel(open, 1060, 700), {0xf3, 0xef, 0xfa}));     // page background over the graphics
    Rgb firstRowBefore = pixel(open, 80, 740), firstRowAfter = pixel(after, 80, 740);
    EXPECT_FALSE(near(firstRowBefore, firstRowAfter, 2)) << "the scroll list shows other items after the drag";
}
