#include <cmath>

#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll/cross_axis_routing_scroll_rect.h"
#include "engine/ui/scroll/scroll_rect.h"
#include "engine/ui_events_fixture.h"

namespace {

using engine::ScrollRect;
using engine::Vec2;

class ScrollTest : public uitest::UiTest {
protected:
    // A 400 x 600 view in the middle of the screen with a content 400 wide and
    // `height` tall pinned to its top.
    ScrollRect* makeList(engine::Object& parent, const std::string& name, float height, float cx = 0) {
        auto& view = box(parent, name, cx, 0, 400, 600);
        view.addComponent<engine::RectMask>();
        auto& content = view.createChild(name + "Content");
        content.rect().anchorMin = {0, 1};
        content.rect().anchorMax = {1, 1};
        content.rect().pivot = {0.5f, 1};
        content.rect().sizeDelta = {0, height};
        content.addComponent<uitest::Box>();
        auto* s = view.addComponent<ScrollRect>();
        s->content = content.ref();
        s->horizontal = false;
        return s;
    }
    Vec2 pos(ScrollRect* s) const { return s->content->rect().anchoredPosition; }
    // Press, pass the threshold (the drag starts there), then move by `by` canvas units in `steps` frames.
    // Returns where the pointer ends.
    Vec2 drag(Vec2 from, Vec2 by, int steps = 4, bool release = true) {
        down(from.x, from.y);
        Vec2 start = from + (by * (12 / by.length()));
        move(start.x, start.y);
        for (int i = 1; i <= steps; ++i) move(start.x + by.x * i / steps, start.y + by.y * i / steps);
        Vec2 end = start + by;
        if (release) up(end.x, end.y);
        return end;
    }
};

TEST_F(ScrollTest, DragMovesTheContentWithThePointerFromWhereTheDragBegan) {
    auto* s = makeList(*canvas, "List", 2000);
    s->inertia = false;
    drag({0, 0}, {0, 100}, 4, false);
    EXPECT_NEAR(pos(s).y, 100, 1e-3);  // the content follows the finger up
    EXPECT_TRUE(s->dragging());
    up(0, 112);
    EXPECT_FALSE(s->dragging());
    frames(5);
    EXPECT_NEAR(pos(s).y, 100, 1e-3);  // without inertia it stops where it was let go
    EXPECT_EQ(pos(s).x, 0);
}

TEST_F(ScrollTest, VelocityHasTheSignOfTheDrag) {
    struct Case {
        const char* name;
        bool horizontal;
        Vec2 by;
        Vec2 sign;
    };
    const Case cases[] = {{"up", false, {0, 200}, {0, 1}},
                          {"down", false, {0, -200}, {0, -1}},
                          {"left", true, {-200, 0}, {-1, 0}},
                          {"right", true, {200, 0}, {1, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* s = makeList(*canvas, "List", 4000);
        s->content->rect().sizeDelta = {4000, 4000};  // room in every direction
        s->content->rect().anchoredPosition = {0, 1000};
        s->horizontal = c.horizontal;
        s->vertical = !c.horizontal;
        Vec2 end = drag({0, 0}, c.by, 4, false);
        EXPECT_GT(s->velocity.x * c.sign.x + s->velocity.y * c.sign.y, 100);
        EXPECT_EQ(c.horizontal ? s->velocity.y : s->velocity.x, 0);
        up(end.x, end.y);
        s->object().detach();
    }
}

TEST_F(ScrollTest, InertiaKeepsItGlidingAndSlowsByTheDecelerationRate) {
    auto* s = makeList(*canvas, "List", 20000);
    drag({0, -200}, {0, 400}, 4);
    float released = pos(s).y;
    float v0 = s->velocity.y;
    ASSERT_GT(v0, 500);
    frames(1);
    float v1 = s->velocity.y;
    frames(60);  // one second later
    EXPECT_GT(pos(s).y, released + 100);
    EXPECT_NEAR(s->velocity.y / v1, 0.135f, 0.002f);
    frames(600);
    EXPECT_EQ(s->velocity.y, 0);  // it comes to rest
    float rest = pos(s).y;
    frames(10);
    EXPECT_EQ(pos(s).y, rest);
}

TEST_F(ScrollTest, TouchingAGlidingListStopsIt) {
    auto* s = makeList(*canvas, "List", 20000);
    drag({0, -200}, {0, 400}, 4);
    frames(3);
    ASSERT_GT(s->velocity.y, 100);
    down(0, 0);
    EXPECT_EQ(s->velocity.y, 0);
    float held = pos(s).y;
    frames(5);
    EXPECT_EQ(pos(s).y, held);
    up(0, 0);
}

TEST_F(ScrollTest, ElasticEndsGiveWayAndSpringBackClampedOnesHold) {
    struct Case {
        const char* name;
        ScrollRect::MovementType type;
        float start;
        float pull;
    };
    // 2000 tall in a 600 view: the content's rest positions run from 0 (top) to 1400 (bottom).
    const Case cases[] = {{"elastic past the top", ScrollRect::MovementType::Elastic, 0, -300},
                          {"elastic past the bottom", ScrollRect::MovementType::Elastic, 1400, 300},
                          {"clamped at the top", ScrollRect::MovementType::Clamped, 0, -300},
                          {"clamped at the bottom", ScrollRect::MovementType::Clamped, 1400, 300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* s = makeList(*canvas, "List", 2000);
        s->movementType = c.type;
        s->content->rect().anchoredPosition = {0, c.start};
        Vec2 end = drag({0, 0}, {0, c.pull}, 4, false);
        float over = pos(s).y - c.start;
        if (c.type == ScrollRect::MovementType::Elastic) {
            EXPECT_GT(std::abs(over), 30);
            EXPECT_LT(std::abs(over), std::abs(c.pull) * 0.8f);  // it gives less than the pull
            EXPECT_EQ(over > 0, c.pull > 0);
        } else {
            EXPECT_NEAR(over, 0, 1e-3);
        }
        up(end.x, end.y);
        frames(60);
        EXPECT_NEAR(pos(s).y, c.start, 0.5f);
        EXPECT_EQ(s->velocity.y, 0);
        s->object().detach();
    }
}

TEST_F(ScrollTest, ShortContentRestsAtTheTop) {
    auto* s = makeList(*canvas, "List", 300);
    drag({0, 0}, {0, 150}, 4);
    frames(60);
    EXPECT_NEAR(pos(s).y, 0, 0.5f);
    EXPECT_EQ(s->normalizedPosition().y, 0);
}

TEST_F(ScrollTest, ValueChangedReportsNormalizedPositionWhenTheContentMoves) {
    auto* s = makeList(*canvas, "List", 2000);
    s->inertia = false;
    std::vector<Vec2> seen;
    s->onValueChanged.add([&](Vec2 n) { seen.push_back(n); });
    frames(3);
    seen.clear();
    frames(3);
    EXPECT_TRUE(seen.empty());                // nothing moved
    EXPECT_EQ(s->normalizedPosition().y, 1);  // top in view

    drag({0, 0}, {0, 700}, 4);
    ASSERT_FALSE(seen.empty());
    EXPECT_NEAR(seen.back().y, 1 - 700.f / 1400.f, 1e-4);
    s->setVerticalNormalizedPosition(0);
    EXPECT_NEAR(pos(s).y, 1400, 1e-3);
    s->setNormalizedPosition({0, 0.25f});
    EXPECT_NEAR(pos(s).y, 1050, 1e-3);
}

TEST_F(ScrollTest, WheelStepsMoveByTheSensitivity) {
    auto* s = makeList(*canvas, "List", 2000);
    s->scrollSensitivity = 10;
    s->content->rect().anchoredPosition = {0, 500};
    s->scroll({0, 3});  // away from the user: towards the top
    EXPECT_NEAR(pos(s).y, 470, 1e-3);
    s->scroll({-4, 0});  // a sideways wheel on a vertical list scrolls it too
    EXPECT_NEAR(pos(s).y, 510, 1e-3);
    s->movementType = ScrollRect::MovementType::Clamped;
    s->scroll({0, 100});
    EXPECT_NEAR(pos(s).y, 0, 1e-3);  // held at the top
}

TEST_F(ScrollTest, OnlyTheFirstPointerDrags) {
    auto* s = makeList(*canvas, "List", 4000);
    s->inertia = false;
    drag({0, 0}, {0, 100}, 2, false);
    down(100, 0, 1);
    move(100, 300, 1);
    move(100, 500, 1);
    EXPECT_NEAR(pos(s).y, 100, 1e-3);
    up(100, 500, 1);
    EXPECT_TRUE(s->dragging());
    up(0, 112);
}

TEST_F(ScrollTest, ASubclassCanHandTheDragToTheViewAround) {
    auto* pager = makeList(*canvas, "Pager", 600);
    pager->horizontal = true;
    pager->vertical = false;
    pager->inertia = false;
    pager->content->rect().sizeDelta = {1200, 600};  // two pages
    pager->content->rect().anchorMax = {0, 1};
    pager->content->rect().pivot = {0, 1};
    auto& page = box(*pager->content.get(), "Page", -400, 0, 400, 600, false);  // the first page
    auto& inner = box(page, "Inner", 0, 0, 400, 600);
    auto& innerContent = inner.createChild("InnerContent");
    innerContent.rect().anchorMin = {0, 1};
    innerContent.rect().anchorMax = {1, 1};
    innerContent.rect().pivot = {0.5f, 1};
    innerContent.rect().sizeDelta = {0, 3000};
    innerContent.addComponent<uitest::Box>();
    // A subclass that hands mostly-sideways drags to the views around it.
    auto* list = inner.addComponent<engine::CrossAxisRoutingScrollRect>();
    list->content = innerContent.ref();
    list->horizontal = false;
    list->inertia = false;

    // Mostly sideways: the pager moves, the list stays.
    down(0, 0);
    move(-15, 4);
    move(-115, 10);
    up(-115, 10);
    EXPECT_NEAR(pos(pager).x, -100, 1e-3);
    EXPECT_EQ(innerContent.rect().anchoredPosition.y, 0);
    // Mostly up and down: the list scrolls, the pager stays.
    down(0, 0);
    move(4, 15);
    move(10, 215);
    up(10, 215);
    EXPECT_NEAR(innerContent.rect().anchoredPosition.y, 200, 1e-3);
    EXPECT_NEAR(pos(pager).x, -100, 1e-3);
    // Exactly diagonal: it stays with the list.
    down(0, 0);
    move(12, 12);
    move(112, 112);
    up(112, 112);
    EXPECT_NEAR(innerContent.rect().anchoredPosition.y, 300, 1e-3);
    EXPECT_NEAR(pos(pager).x, -100, 1e-3);
}

}  // namespace
