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
    // A sideways list of the view's height whose content, `width` wide, starts at the view's left edge.
    ScrollRect* makePager(float width) {
        auto* pager = makeList(*canvas, "Pager", 600);
        pager->horizontal = true;
        pager->vertical = false;
        pager->content->rect().sizeDelta = {width, 600};
        pager->content->rect().anchorMax = {0, 1};
        pager->content->rect().pivot = {0, 1};
        return pager;
    }
    // A 400 x 600 vertical list centred at (cx, 0) of the parent, 3000 tall,
    // that hands mostly-sideways drags to the views around it.
    engine::CrossAxisRoutingScrollRect* makeInnerList(engine::Object& parent, float cx) {
        auto& inner = box(parent, "Inner", cx, 0, 400, 600);
        auto& innerContent = inner.createChild("InnerContent");
        innerContent.rect().anchorMin = {0, 1};
        innerContent.rect().anchorMax = {1, 1};
        innerContent.rect().pivot = {0.5f, 1};
        innerContent.rect().sizeDelta = {0, 3000};
        innerContent.addComponent<uitest::Box>();
        auto* list = inner.addComponent<engine::CrossAxisRoutingScrollRect>();
        list->content = innerContent.ref();
        list->horizontal = false;
        return list;
    }
    Vec2 pos(ScrollRect* s) const { return s->content->rect().anchoredPosition; }
    // Wheel notches at a canvas point, as the window reports them (> 0: away from the user).
    void wheel(float cx, float cy, float steps) {
        Vec2 p = screen(cx, cy);
        platform::WindowEvent e{platform::WindowEvent::Type::Wheel, 0, p.x, p.y};
        e.wheel = steps;
        rt().injectEvent(e);
        frames(1);
    }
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

TEST_F(ScrollTest, TheWheelOverAListScrollsItANotchAtATimeAndHoldsAtTheEnds) {
    // 2000 tall in a 600 view: the content's y runs from 0 (top in view) to 1400 (bottom in view).
    const struct {
        const char* name;
        float from, steps, to;
    } cases[] = {
        {"towards the user shows what is below", 0, -1, 160},
        {"three notches go three times as far", 0, -3, 480},
        {"away shows what is above", 800, 2, 480},
        {"away stops at the top", 100, 2, 0},
        {"towards the user stops at the bottom", 1300, -2, 1400},
        {"away at the top stays", 0, 5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* s = makeList(*canvas, "List", 2000);
        s->content->rect().anchoredPosition = {0, c.from};
        frames(1);
        wheel(0, 0, c.steps);
        EXPECT_NEAR(pos(s).y, c.to, 1e-3);
        frames(30);  // elastic by default, but a wheel never pulls past an end to spring back from
        EXPECT_NEAR(pos(s).y, c.to, 1e-3);
        s->object().detach();
    }
}

TEST_F(ScrollTest, TheWheelScrollsOnlyTheListUnderTheCursor) {
    auto* s = makeList(*canvas, "List", 2000);
    // A row of the list, 100 below its top: the view's top is at 300, so the row spans 125 to 275.
    auto& item = box(*s->content.get(), "Item", 0, -100, 300, 150);
    item.rect().anchorMin = item.rect().anchorMax = {0.5f, 1};
    frames(1);
    wheel(0, 400, -1);  // above the view
    wheel(300, 0, -1);  // beside it
    EXPECT_EQ(pos(s).y, 0);
    const float rowBefore = item.localToScreen().apply({0, 0}).y;
    wheel(0, 180, -1);  // over the row: the list around it takes the wheel
    EXPECT_NEAR(pos(s).y, 160, 1e-3);
    EXPECT_NEAR(item.localToScreen().apply({0, 0}).y, rowBefore - 160, 1e-3) << "the row moved up with the list";
    // A popup over the list takes the cursor: the list underneath stays put.
    box(*canvas, "Popup", 0, 0, 600, 800);
    wheel(0, 0, -1);
    EXPECT_NEAR(pos(s).y, 160, 1e-3);
}

TEST_F(ScrollTest, ASidewaysListTakesTheWheelAlongItsAxisAndTheNearestListTakesIt) {
    auto* pager = makePager(2000);
    pager->content->rect().anchoredPosition = {-500, 0};
    frames(1);
    wheel(0, 0, 1);  // away from the user: back towards the left end
    EXPECT_NEAR(pos(pager).x, -340, 1e-3);
    wheel(0, 0, -2);
    EXPECT_NEAR(pos(pager).x, -660, 1e-3);
    EXPECT_EQ(pos(pager).y, 0);

    // A vertical list on the pager's page takes the wheel over it; the pager stays.
    // 860 from the content's left edge, which is at -860: right under the cursor at 0.
    auto* list = makeInnerList(*pager->content.get(), -140);
    frames(1);
    wheel(0, 0, -1);
    EXPECT_NEAR(pos(list).y, 160, 1e-3);
    EXPECT_NEAR(pos(pager).x, -660, 1e-3);
}

TEST_F(ScrollTest, TheWheelStopsAGlideAndWaitsWhileAPointerDrags) {
    auto* s = makeList(*canvas, "List", 4000);
    drag({0, 0}, {0, 600}, 3);  // let go while moving: it glides on
    ASSERT_GT(s->velocity.y, 100);
    wheel(0, 0, 1);
    EXPECT_EQ(s->velocity.y, 0);
    const float stopped = pos(s).y;
    frames(10);
    EXPECT_NEAR(pos(s).y, stopped, 1e-3);

    s->inertia = false;
    Vec2 end = drag({0, 0}, {0, 100}, 2, false);
    const float held = pos(s).y;
    wheel(end.x, end.y, 3);
    EXPECT_NEAR(pos(s).y, held, 1e-3) << "the finger owns the list";
    up(end.x, end.y);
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
    auto* pager = makePager(1200);  // two pages
    pager->inertia = false;
    auto& page = box(*pager->content.get(), "Page", -400, 0, 400, 600, false);  // the first page
    auto* list = makeInnerList(page, 0);
    list->inertia = false;
    engine::Object& innerContent = *list->content.get();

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
