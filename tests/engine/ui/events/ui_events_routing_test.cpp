/*
 * Drives presses, moves and releases through the event system and checks which objects hear of
 * them, and in what order. Boxes on the canvas are the targets, and probes on them append entries
 * such as "Target.down" to one shared log that the tests compare as a whole. A press and a drag
 * each look for their own handler, starting at the object hit and going up the tree, so one
 * pointer can serve two objects. Positions are given from the middle of the canvas with y up,
 * while event data is in screen coordinates with y down.
 */
#include "engine/ui/events/event_dispatch.h"
#include "engine/ui/events/event_trigger.h"
#include "engine/ui_events_fixture.h"

namespace {

using Strings = std::vector<std::string>;
using engine::PointerEventType;

class RoutingTest : public uitest::UiTest {};

TEST_F(RoutingTest, PressGoesToTheFirstHandlerUpTheTree) {
    auto& outer = box(*canvas, "Outer", 0, 0, 600, 600);
    auto& middle = box(outer, "Middle", 0, 0, 400, 400, false);
    // The leaf is what the pointer hits, but it has no handler, so the press climbs to Middle and
    // stops there; Outer hears nothing.
    box(middle, "Leaf", 0, 0, 200, 200);
    probe(outer, uitest::kPressEvents);
    probe(middle, uitest::kPressEvents);
    tap(0, 0);
    EXPECT_EQ(log, (Strings{"Middle.down", "Middle.up", "Middle.click"}));

    // A disabled handler is passed over.
    log.clear();
    middle.getComponent<uitest::Probe>()->setEnabled(false);
    tap(0, 0);
    EXPECT_EQ(log, (Strings{"Outer.down", "Outer.up", "Outer.click"}));
}

TEST_F(RoutingTest, EventDataCarriesPositionsAndObjects) {
    auto& target = box(*canvas, "Target", 0, 0, 400, 400);
    // Without an event mask the probe takes both press and drag events, so the target is the
    // pressed and the dragged object at once.
    auto* p = probe(target);
    down(10, 20);
    EXPECT_EQ(p->last.pressPosition, screen(10, 20));
    EXPECT_EQ(p->last.hitObject(), &target);
    move(10, 60);
    EXPECT_EQ(p->last.position, screen(10, 60));
    // The pointer went from y 20 to y 60, 40 up, which is -40 on the screen.
    EXPECT_EQ(p->last.delta, (engine::Vec2{0, -40}));  // screen y runs down
    EXPECT_EQ(p->last.draggedObject(), &target);
    EXPECT_TRUE(p->last.dragging);
    up(10, 60);
}

TEST_F(RoutingTest, BeginDragSeesTheMovementSinceThePress) {
    // Small steps: the drag begins on the third, whose own step says little about the direction.
    auto& target = box(*canvas, "Target", 0, 0, 400, 400);
    auto* trigger = target.addComponent<engine::EventTrigger>();
    std::vector<std::pair<std::string, engine::Vec2>> seen;
    trigger->add(PointerEventType::BeginDrag,
                 [&](engine::PointerEventData& e) { seen.emplace_back("begin", e.delta); });
    trigger->add(PointerEventType::Drag, [&](engine::PointerEventData& e) { seen.emplace_back("drag", e.delta); });
    down(0, 0);
    move(6, 0);
    move(9, 1);
    move(11, 3);
    up(11, 3);
    using Seen = std::vector<std::pair<std::string, engine::Vec2>>;
    // The first two moves stay within the threshold. At (11, 3) the distance is about 11.4 and the
    // drag begins: begin carries the whole way from the press, (11, -3), while drag carries just
    // the last step from (9, 1), (2, -2).
    EXPECT_EQ(seen, (Seen{{"begin", {11, -3}}, {"drag", {2, -2}}}));  // screen y runs down
}

TEST_F(RoutingTest, ClickNeedsReleaseOverThePressedObject) {
    auto& a = box(*canvas, "A", -200, 0, 200, 200);
    box(*canvas, "B", 200, 0, 200, 200);
    probe(a, uitest::kPressEvents);
    down(-200, 0);
    up(200, 0);  // released over B, which handles nothing: no click
    // The release still goes to A, which took the press, so a handler that saw the down also sees
    // the up.
    EXPECT_EQ(log, (Strings{"A.down", "A.up"}));
}

// Whether a movement of `distance` pixels from the press turns into a drag.
struct ThresholdCase {
    float threshold;
    float distance;
    bool drags;
};

TEST_F(RoutingTest, DragBeginsOnlyPastTheThreshold) {
    // A movement of exactly the threshold is still a tap: 10 of 10 clicks, 10.5 of 10 drags.
    const ThresholdCase cases[] = {{10, 10, false}, {10, 10.5f, true}, {10, 3, false}, {20, 15, false}, {20, 21, true}};
    auto& target = box(*canvas, "Target", 0, 0, 600, 600);
    probe(target);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "threshold " << c.threshold << ", moved " << c.distance);
        events->settings.dragThreshold = c.threshold;
        log.clear();
        down(0, 0);
        move(0, c.distance);
        up(0, c.distance);
        // The same object holds press and drag here, so its up waits for the real release and
        // comes just before end. The potential event arrives with the press, before it is known
        // whether a drag follows, and a drag leaves no click.
        Strings expected = c.drags ? Strings{"Target.down", "Target.potential", "Target.begin",
                                             "Target.drag", "Target.up",        "Target.end"}
                                   : Strings{"Target.down", "Target.potential", "Target.up", "Target.click"};
        EXPECT_EQ(log, expected);
    }
}

TEST_F(RoutingTest, DragGoesToTheDragHandlerAndCancelsThePress) {
    // A pressable item inside a draggable list: the press is the item's, the drag the list's.
    auto& list = box(*canvas, "List", 0, 0, 600, 600);
    auto& item = box(list, "Item", 0, 0, 200, 200);
    probe(list, uitest::kDragEvents);
    probe(item, uitest::kPressEvents);
    down(0, 0);
    move(0, 30);
    move(0, 60);
    up(0, 60);
    // Once the list begins its drag, the item gets its up at once, without a click, and the later
    // release reaches just the list. The first move gives both begin and drag, the second one more
    // drag.
    EXPECT_EQ(log,
              (Strings{"Item.down", "List.potential", "List.begin", "Item.up", "List.drag", "List.drag", "List.end"}));
}

TEST_F(RoutingTest, PointersKeepTheirOwnState) {
    auto& list = box(*canvas, "List", -200, 0, 300, 600);
    auto& button = box(*canvas, "Button", 200, 0, 300, 600);
    probe(list, uitest::kDragEvents);
    probe(button, uitest::kPressEvents);
    // The last argument is the pointer id. Probe entries of pointer 1 end in "#1", those of
    // pointer 0 have no suffix.
    down(-200, 0, 0);
    move(-200, 40, 0);  // pointer 0 drags the list
    down(200, 0, 1);    // pointer 1 presses the button meanwhile
    move(-200, 80, 0);
    up(200, 0, 1);  // and taps it: a click, though pointer 0 is dragging
    up(-200, 80, 0);
    EXPECT_EQ(log, (Strings{"List.potential", "List.begin", "List.drag", "Button.down#1", "List.drag", "Button.up#1",
                            "Button.click#1", "List.end"}));
    // After the last release no state is left for pointer 0, so the next press starts afresh.
    EXPECT_EQ(events->pointer(0), nullptr);
    EXPECT_EQ(rt().input().touchCount(), 0);
}

TEST_F(RoutingTest, HandingOnReachesEveryAncestorHandlerNearestFirst) {
    auto& root = box(*canvas, "Root", 0, 0, 600, 600);
    auto& mid = box(root, "Mid", 0, 0, 400, 400);
    auto& leaf = box(mid, "Leaf", 0, 0, 200, 200);
    root.addComponent<uitest::Probe>("Root1", log, uitest::kDragEvents);
    auto* skipped = root.addComponent<uitest::Probe>("RootOff", log, uitest::kDragEvents);
    root.addComponent<uitest::Probe>("Root2", log, uitest::kDragEvents);
    mid.addComponent<uitest::Probe>("Mid", log, uitest::kDragEvents);
    mid.addComponent<uitest::Probe>("MidPressOnly", log, uitest::kPressEvents);
    leaf.addComponent<uitest::Probe>("Leaf", log, uitest::kDragEvents);
    skipped->setEnabled(false);

    engine::PointerEventData e;
    // The search starts at the parent, so Leaf does not hear its own event again. Unlike a routed
    // press it does not stop at the first handler: both enabled probes on Root are called, in the
    // order they were added.
    engine::passEventToAncestors<engine::BeginDragHandler>(leaf, e);
    EXPECT_EQ(log, (Strings{"Mid.begin", "Root1.begin", "Root2.begin"}));
}

TEST_F(RoutingTest, EventTriggerCallsItsListenersAndTakesOnlyTheirEvents) {
    auto& list = box(*canvas, "List", 0, 0, 600, 600);
    auto& item = box(list, "Item", 0, 0, 200, 200);
    probe(list, uitest::kDragEvents);
    auto* trigger = item.addComponent<engine::EventTrigger>();
    Strings heard;
    trigger->add(PointerEventType::PointerDown, [&](engine::PointerEventData& e) {
        heard.push_back("down");
        EXPECT_EQ(e.pressedObject(), nullptr);  // set once the press is taken
    });
    auto upId = trigger->add(PointerEventType::PointerUp, [&](engine::PointerEventData&) { heard.push_back("up"); });
    trigger->add(PointerEventType::PointerClick, [&](engine::PointerEventData&) { heard.push_back("click"); });

    tap(0, 0);
    EXPECT_EQ(heard, (Strings{"down", "up", "click"}));
    // The tap has already sent the list a potential drag, which would otherwise stand in front of
    // the entries compared below.
    log.clear();
    // No drag listeners: the list around it keeps the drags.
    down(0, 0);
    move(0, 50);
    up(0, 50);
    EXPECT_EQ(log, (Strings{"List.potential", "List.begin", "List.drag", "List.end"}));

    // With drag listeners the trigger takes the drags itself.
    heard.clear();
    log.clear();
    // With this listener gone, the release adds no "up" to the list of heard events below. The
    // click listener stays, but a drag gives no click.
    EXPECT_TRUE(trigger->remove(upId));
    trigger->add(PointerEventType::BeginDrag, [&](engine::PointerEventData&) { heard.push_back("begin"); });
    trigger->add(PointerEventType::Drag, [&](engine::PointerEventData&) { heard.push_back("drag"); });
    trigger->add(PointerEventType::EndDrag, [&](engine::PointerEventData&) { heard.push_back("end"); });
    down(0, 0);
    move(0, 50);
    up(0, 50);
    EXPECT_EQ(heard, (Strings{"down", "begin", "drag", "end"}));
    // Not even the potential event reaches the list, although the trigger has no listener for that
    // one.
    EXPECT_TRUE(log.empty());
}

TEST_F(RoutingTest, EventTriggerListeningOnlyToReleasesHearsTheReleaseOfATap) {
    auto& list = box(*canvas, "List", 0, 0, 600, 600);
    auto& item = box(list, "Item", 0, 0, 200, 200);
    probe(list, uitest::kPressEvents);
    Strings heard;
    // Listening to the release alone is enough to claim the whole press, since the up goes to
    // whoever took the down.
    engine::EventTrigger::listen(item, PointerEventType::PointerUp,
                                 [&](engine::PointerEventData&) { heard.push_back("up"); });
    tap(0, 0);
    EXPECT_EQ(heard, Strings{"up"});
    EXPECT_TRUE(log.empty()) << "the press belongs to the trigger, not to the list around it";
}

TEST_F(RoutingTest, APressWithoutItsReleaseIsCancelledByTheNextPress) {
    auto& target = box(*canvas, "Target", 0, 0, 400, 400);
    probe(target, uitest::kPressEvents);
    down(0, 0);
    down(10, 0);  // the release of the first press was lost
    up(10, 0);
    // The second down first closes the open press with an up and no click, so downs and ups stay
    // paired; then the new press runs to its own click.
    EXPECT_EQ(log, (Strings{"Target.down", "Target.up", "Target.down", "Target.up", "Target.click"}));
}

TEST_F(RoutingTest, DestroyingThePressedObjectMidPressIsSafe) {
    auto& target = box(*canvas, "Target", 0, 0, 400, 400);
    probe(target);
    down(0, 0);
    rt().destroy(target);
    // A move of 50 would begin a drag on a living target. The log ends with the two events of the
    // press, so neither the move nor the release reached the destroyed one.
    move(0, 50);
    up(0, 50);
    EXPECT_EQ(log, (Strings{"Target.down", "Target.potential"}));
}

}  // namespace
