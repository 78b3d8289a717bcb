// NestedScrollView: which drags it keeps and which it hands to the views
// around it, and in what order the ancestors hear them; then a vertical list
// inside a horizontal pager, driven by pointer input.
#include <string>
#include <vector>

#include "core/core_fixture.h"
#include "core/nested_scroll_view.h"
#include "engine/ui/events/pointer_handlers.h"

namespace {

using core::NestedScrollView;

// Records the drag events it hears as "label.event".
class DragProbe : public engine::Behaviour,
                  public engine::InitializePotentialDragHandler,
                  public engine::BeginDragHandler,
                  public engine::DragHandler,
                  public engine::EndDragHandler {
public:
    // The log is held by reference, so all probes write into one shared vector and the order of
    // events across different objects can be compared. That vector has to outlive the probes.
    DragProbe(std::string label, std::vector<std::string>& log) : label_(std::move(label)), log_(log) {}
    void onInitializePotentialDrag(engine::PointerEventData&) override { log_.push_back(label_ + ".potential"); }
    void onBeginDrag(engine::PointerEventData&) override { log_.push_back(label_ + ".begin"); }
    void onDrag(engine::PointerEventData&) override { log_.push_back(label_ + ".drag"); }
    void onEndDrag(engine::PointerEventData&) override { log_.push_back(label_ + ".end"); }

private:
    std::string label_;
    std::vector<std::string>& log_;
};

class NestedScroll : public coretest::CoreTest {
protected:
    // The base set-up comes first, and the scene file has to be written before loadScene can open
    // it. The objects are then built in code, so the test controls how many handlers each ancestor
    // has.
    void SetUp() override {
        CoreTest::SetUp();
        writeScene("Empty", R"({"objects": []})");
        start();
        loadScene("Empty");
        // Outer (two handlers) > Middle (one) > View (the nested view) > Content.
        auto& outer = rt().activeScene()->createObject("Outer");
        // Two probes on one object show that every handler of an ancestor hears an event, not just
        // the first one, and that they hear it in the order they were added.
        outer.addComponent<DragProbe>("outer1", heard);
        outer.addComponent<DragProbe>("outer2", heard);
        auto& middle = outer.createChild("Middle");
        middle.addComponent<DragProbe>("middle", heard);
        auto& viewObject = middle.createChild("View");
        view = viewObject.addComponent<NestedScrollView>();
        view->content = viewObject.createChild("Content").ref();
        frames(1);
    }
    // Only the delta differs between calls; the position is fixed. What the view does with a drag
    // in these tests therefore follows from the delta and its two scroll flags.
    engine::PointerEventData drag(float dx, float dy) {
        engine::PointerEventData e;
        e.position = {540, 960};
        e.delta = {dx, dy};
        return e;
    }

    std::vector<std::string> heard;
    NestedScrollView* view = nullptr;
};

TEST_F(NestedScroll, DirectionItDoesNotScrollGoesToTheParents) {
    struct Case {
        bool horizontal, vertical;
        float dx, dy;
        bool routed;
    };
    // The sizes of dx and dy are compared without their signs: (-30, 5) counts as sideways because
    // 30 > 5. Equal sizes, such as (20, -20), favour neither direction, so the view keeps the drag
    // even when it scrolls neither way.
    const Case cases[] = {
        {false, true, 30, 10, true},  // mostly sideways on a vertical list
        {false, true, -30, 5, true},
        {false, true, 10, 30, false},
        {false, true, 20, 20, false},  // diagonal stays
        {false, true, 20, -20, false},
        {true, false, 10, 30, true},  // mostly up or down on a horizontal list
        {true, false, 30, 10, false},
        {true, false, 20, 20, false},
        {true, true, 30, 10, false},  // scrolls both ways: keeps everything
        {true, true, 10, 30, false},
        {false, false, 30, 10, true},  // scrolls neither way: hands on all but the diagonal
        {false, false, 10, 30, true},
        {false, false, 20, 20, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "h " << c.horizontal << " v " << c.vertical << " d " << c.dx << "," << c.dy);
        view->horizontal = c.horizontal;
        view->vertical = c.vertical;
        // One view serves all the cases, so events left from the case before would spoil the
        // comparison below.
        heard.clear();
        auto e = drag(c.dx, c.dy);
        // The handlers are called directly, without pointer input. The choice made at the
        // beginning holds for the drag and end calls that follow.
        view->onBeginDrag(e);
        // This has to be read before onEndDrag, which clears it.
        EXPECT_EQ(view->routeToParent, c.routed);
        EXPECT_EQ(view->dragging(), !c.routed) << "a kept drag scrolls this view";
        view->onDrag(e);
        view->onEndDrag(e);
        EXPECT_FALSE(view->routeToParent) << "reset when the drag ends";
        EXPECT_FALSE(view->dragging());
        // The nearest ancestor hears each event first, and hearing it does not stop it: Outer gets
        // it too. Each event reaches all three handlers before the next one is sent.
        const std::vector<std::string> routed = {"middle.begin", "outer1.begin", "outer2.begin",
                                                 "middle.drag",  "outer1.drag",  "outer2.drag",
                                                 "middle.end",   "outer1.end",   "outer2.end"};
        // For a kept drag the ancestors hear nothing at all, not even the begin.
        EXPECT_EQ(heard, c.routed ? routed : std::vector<std::string>{});
    }
}

TEST_F(NestedScroll, PotentialDragIsHeardByParentsAndHandledHere) {
    // A movement that is not zero is needed here, or the check for zero below would pass without
    // the view doing anything.
    view->velocity = {0, 250};
    // The delta is zero, so there is no direction to choose by: the ancestors hear the potential
    // drag whatever happens to the drag later.
    auto e = drag(0, 0);
    view->onInitializePotentialDrag(e);
    EXPECT_EQ(heard, (std::vector<std::string>{"middle.potential", "outer1.potential", "outer2.potential"}));
    EXPECT_EQ(view->velocity, engine::Vec2(0, 0)) << "the view's own handling stops its movement";
}

TEST_F(NestedScroll, SwitchedOffParentHandlersAreSkipped) {
    // Only the first of Outer's two probes is switched off. The second one still hears the drag,
    // so the skipping is done per handler and not per object.
    rt().find("Outer")->getComponents<DragProbe>()[0]->setEnabled(false);
    // With horizontal off, the (30, 0) drag below is one the view hands on.
    view->horizontal = false;
    auto e = drag(30, 0);
    view->onBeginDrag(e);
    EXPECT_EQ(heard, (std::vector<std::string>{"middle.begin", "outer2.begin"}));
}

// A vertical list on the page of a horizontal pager, both moved by pointer drags.
class ListInPager : public coretest::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // List lies inside Pages, the content of the pager, so the pager's ScrollRect is an
        // ancestor of the nested view. Unrestricted movement without inertia means nothing pulls
        // the contents back or carries them on, and the final positions come from the drag alone.
        writeScene("Pager", R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
          {"name": "Pager", "rect": {"stretch": true},
           "components": [{"type": "Image"}, {"type": "ScrollRect", "content": {"ref": "Canvas/Pager/Pages"},
                           "vertical": false, "movementType": "Unrestricted", "inertia": false}],
           "children": [{"name": "Pages", "rect": {"stretch": true}, "children": [
             {"name": "List", "rect": {"stretch": true},
              "components": [{"type": "Image"}, {"type": "NestedScrollView",
                              "content": {"ref": "Canvas/Pager/Pages/List/Items"},
                              "horizontal": false, "movementType": "Unrestricted", "inertia": false}],
              "children": [{"name": "Items", "rect": {"stretch": true},
                            "children": [{"name": "Item", "rect": {"size": [600, 300]}, "components": [{"type": "Image"}]}]}]}]}]}]}]})");
        start();
        loadScene("Pager");
        frames(1);
    }
    // Presses at the screen centre, moves by (dx, dy) screen pixels in four steps, releases.
    void swipe(float dx, float dy) {
        using T = platform::WindowEvent::Type;
        const float x = 540, y = 960;
        rt().injectEvent({T::PointerDown, 0, x, y});
        frames(1);
        // Each move gets its own frame, so the drag is seen as several small steps. For dx = -200
        // the pointer passes x = 490, 440, 390 and 340.
        for (int step = 1; step <= 4; ++step) {
            rt().injectEvent({T::PointerMove, 0, x + dx * step / 4, y + dy * step / 4});
            frames(1);
        }
        // The release is at the point of the last move, so it adds no distance of its own.
        rt().injectEvent({T::PointerUp, 0, x + dx, y + dy});
        frames(1);
    }
    engine::Vec2 pages() { return rt().find("Canvas/Pager/Pages")->rect().anchoredPosition; }
    engine::Vec2 items() { return rt().find("Canvas/Pager/Pages/List/Items")->rect().anchoredPosition; }
};

TEST_F(ListInPager, MostlySidewaysTurnsThePageMostlyUpScrollsTheListDiagonalStays) {
    struct Case {
        float dx, dy;
        bool pagerMoves, listMoves;
    };
    // 200 against 30 sideways goes to the pager, 200 against 30 upright stays with the list, and
    // 160 against 160 is a tie, which the list keeps.
    const Case cases[] = {{-200, 30, true, false}, {30, -200, false, true}, {160, 160, false, true}};
    for (const auto& c : cases) {
        // Loading the scene again puts both contents back at their start, so a position other than
        // 0 can only come from this case's swipe.
        loadScene("Pager");
        frames(1);
        swipe(c.dx, c.dy);
        // Only whether each content moved is checked, not how far.
        EXPECT_EQ(pages().x != 0, c.pagerMoves) << c.dx << "," << c.dy;
        EXPECT_EQ(items().y != 0, c.listMoves) << c.dx << "," << c.dy;
        // These hold in every case: the 30 pixels across the main direction, or the 160 sideways
        // of the diagonal, must not leak into the axis that is switched off.
        EXPECT_EQ(pages().y, 0) << "the pager does not scroll vertically";
        EXPECT_EQ(items().x, 0) << "the list does not scroll horizontally";
    }
}

}  // namespace
