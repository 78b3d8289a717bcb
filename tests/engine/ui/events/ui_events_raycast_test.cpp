#include "engine/ui/canvas_group.h"
#include "engine/ui/events/raycaster.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui_events_fixture.h"

namespace {

using engine::Raycaster;

class RaycastTest : public uitest::UiTest {
protected:
    std::string hitAt(float cx, float cy) {
        engine::Vec2 p = screen(cx, cy);
        engine::Graphic* g = Raycaster::topmost(rt(), p);
        return g ? g->object().name() : "";
    }
};

TEST_F(RaycastTest, TopmostIsTheLastDrawnInTreeOrder) {
    auto& back = box(*canvas, "Back", 0, 0, 400, 400);
    box(back, "Child", 0, 0, 100, 100);
    box(*canvas, "Front", 150, 0, 200, 200);
    EXPECT_EQ(hitAt(0, 0), "Child");    // a child draws over its parent
    EXPECT_EQ(hitAt(120, 0), "Front");  // a later sibling draws over an earlier one's subtree
    EXPECT_EQ(hitAt(-150, 0), "Back");
    EXPECT_EQ(hitAt(450, 0), "");  // nothing there
    auto all = Raycaster::all(rt(), screen(120, 0));
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1]->object().name(), "Back");
}

TEST_F(RaycastTest, CanvasesOrderBySortOrderThenTreeOrder) {
    auto& high = makeCanvas("High", 5);
    auto& laterSame = makeCanvas("LaterSame", 0);
    box(*canvas, "OnDefault", 0, 0, 100, 100);
    box(high, "OnHigh", 0, 0, 100, 100);
    box(laterSame, "OnLaterSame", 0, 0, 100, 100);
    box(laterSame, "OnlyLater", 300, 0, 100, 100);
    box(*canvas, "OnlyDefault", 300, 0, 100, 100);
    EXPECT_EQ(hitAt(0, 0), "OnHigh");
    EXPECT_EQ(hitAt(300, 0), "OnlyLater");  // same sortOrder: the canvas later in the tree is on top
    high.setActive(false);
    EXPECT_EQ(hitAt(0, 0), "OnLaterSame");
}

TEST_F(RaycastTest, GraphicsOutsideACanvasAreNotHit) {
    auto& loose = rt().activeScene()->createObject("Loose");
    loose.rect().sizeDelta = {4000, 4000};
    loose.addComponent<uitest::Box>();
    EXPECT_EQ(hitAt(0, 0), "");
}

// Each case spoils the front box one way; the pointer then reaches the back box.
struct Exclusion {
    const char* name;
    void (*spoil)(engine::Object& front, engine::Object& wrapper);
};

const Exclusion kExclusions[] = {
    {"inactive object", [](engine::Object& f, engine::Object&) { f.setActive(false); }},
    {"inactive ancestor", [](engine::Object&, engine::Object& w) { w.setActive(false); }},
    {"not a raycast target",
     [](engine::Object& f, engine::Object&) { f.getComponent<engine::Graphic>()->raycastTarget = false; }},
    {"graphic disabled",
     [](engine::Object& f, engine::Object&) { f.getComponent<engine::Graphic>()->setEnabled(false); }},
    {"group does not block",
     [](engine::Object&, engine::Object& w) { w.addComponent<engine::CanvasGroup>()->blocksRaycasts = false; }},
    {"clipped by a mask",
     [](engine::Object&, engine::Object& w) {
         w.rect().sizeDelta = {50, 50};  // the mask no longer covers the pointer at (100, 0)
         w.addComponent<engine::RectMask>();
     }},
    // Nothing of it can be seen, so nothing of it is tapped.
    {"colour fully transparent",
     [](engine::Object& f, engine::Object&) { f.getComponent<engine::Graphic>()->color.a = 0; }},
    {"own group at opacity 0",
     [](engine::Object& f, engine::Object&) { f.addComponent<engine::CanvasGroup>()->alpha = 0; }},
    {"ancestor group at opacity 0",
     [](engine::Object&, engine::Object& w) { w.addComponent<engine::CanvasGroup>()->alpha = 0; }},
};

TEST_F(RaycastTest, ExcludedGraphicsLetThePointerThrough) {
    for (const auto& c : kExclusions) {
        SCOPED_TRACE(c.name);
        auto& back = box(*canvas, "Back", 0, 0, 600, 600);
        auto& wrapper = box(*canvas, "Wrapper", 0, 0, 600, 600, false);
        auto& front = box(wrapper, "Front", 100, 0, 100, 100);
        EXPECT_EQ(hitAt(100, 0), "Front");
        c.spoil(front, wrapper);
        EXPECT_EQ(hitAt(100, 0), "Back");
        back.detach();
        wrapper.detach();
    }
}

TEST_F(RaycastTest, OpacityCountsOnlyWhenItReachesZero) {
    box(*canvas, "Back", 0, 0, 600, 600);
    auto& wrapper = box(*canvas, "Wrapper", 0, 0, 600, 600, false);
    auto& front = box(wrapper, "Front", 100, 0, 100, 100);
    auto* group = wrapper.addComponent<engine::CanvasGroup>();
    auto* graphic = front.getComponent<engine::Graphic>();
    struct Case {
        float groupAlpha, colourAlpha;
        bool seeThrough;
        const char* hit;
    };
    const Case cases[] = {
        {0.01f, 1, false, "Front"},  // faint, still visible
        {1, 0.01f, false, "Front"}, {0.5f, 0.5f, false, "Front"},
        {1, 0, true, "Front"},  // a transparent tap catcher on purpose
        {0.3f, 0, true, "Front"},   {1, 0, false, "Back"},
        {0, 1, false, "Back"},      {0, 1, true, "Back"},  // its group is faded out: gone, catcher or not
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "group " << c.groupAlpha << ", colour " << c.colourAlpha << ", see-through "
                                        << c.seeThrough);
        group->alpha = c.groupAlpha;
        graphic->color.a = c.colourAlpha;
        graphic->seeThroughHitArea = c.seeThrough;
        EXPECT_EQ(hitAt(100, 0), c.hit);
    }
}

TEST_F(RaycastTest, MaskAndGroupsOnlyAffectWhatTheyCover) {
    auto& view = box(*canvas, "View", 0, 0, 200, 200, false);
    view.addComponent<engine::RectMask>();
    box(view, "Inside", 0, 0, 100, 100);
    box(view, "Overhang", 0, 150, 100, 200);  // reaches out of the mask at the top
    EXPECT_EQ(hitAt(0, 0), "Inside");
    EXPECT_EQ(hitAt(0, 80), "Overhang");
    EXPECT_EQ(hitAt(0, 150), "");  // the part outside the mask is clipped away
    view.getComponent<engine::RectMask>()->enabled = false;
    EXPECT_EQ(hitAt(0, 150), "Overhang");

    // A group that ignores its parents blocks again inside a pass-through group.
    auto& passThrough = box(*canvas, "PassThrough", 300, 0, 200, 200, false);
    passThrough.addComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    auto& island = box(passThrough, "Island", 0, 0, 100, 100, false);
    auto* own = island.addComponent<engine::CanvasGroup>();
    own->ignoreParentGroups = true;
    box(island, "InIsland", 0, 0, 50, 50);
    EXPECT_EQ(hitAt(300, 0), "InIsland");
    own->ignoreParentGroups = false;
    EXPECT_EQ(hitAt(300, 0), "");
}

}  // namespace
