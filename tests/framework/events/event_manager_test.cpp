/*
 * Sends events through a small manager and reads the order of delivery from the shared journal.
 * Listeners register when they wake; SendEvent first looks for handlers of the id, then checks the
 * data against the declared types, then calls the handlers in order. Until the first frame's start
 * hooks have run, events are held back, so tests of direct delivery run a frame before sending.
 * Listeners reach the manager through Instance() while waking, which is why the fixture creates it
 * first.
 */
#include "framework/events/event_manager.h"

#include <memory>
#include <string>
#include <vector>

#include "framework/framework_fixture.h"

using enginetest::journal;
using Quillon::EventData;
using Quillon::EventHandler;
using Quillon::EventItem;
using Strings = std::vector<std::string>;

namespace {

// The virtual destructor makes the type polymorphic, so typeid on a Shape reference yields the
// type of the object itself, such as Circle.
struct Shape {
    virtual ~Shape() = default;
};
struct Circle : Shape {};

class TestEvents : public Quillon::EventManager<TestEvents> {
protected:
    // Maps an id to the types its data must have, in order; an empty list means the event takes no
    // data.
    DataTypes GetEventDataTypes() override {
        return {{"Empty", {}},
                {"Flag", {typeid(bool)}},
                {"Pair", {typeid(int), typeid(std::string)}},
                {"Shape", {typeid(Shape)}}};
    }
};

// Records what reaches it: "<label> got <id>".
class Listener : public engine::Behaviour {
public:
    std::string label = "l";
    std::vector<std::string> ids = {"Flag"};
    void awake() override {
        for (const auto& id : ids)
            TestEvents::Instance()->RegisterEventHandler(id, EventHandler(this, &Listener::OnEvent));
    }
    void OnEvent(const std::string& id, const EventData&) { journal().push_back(label + " got " + id); }
};

// Sends while it wakes and while it starts.
class EarlySender : public engine::Behaviour {
public:
    void awake() override {
        journal().push_back("sender.awake");
        TestEvents::Instance()->SendEvent("Flag", {true});
    }
    void start() override {
        journal().push_back("sender.start");
        TestEvents::Instance()->SendEvent("Empty");
    }
};

class StartMark : public engine::Behaviour {
public:
    void start() override { journal().push_back("other.start"); }
};

class EventManagerTest : public fwtest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        journal().clear();
        events = object("Events").addComponent<TestEvents>();
    }
    Listener* listener(const std::string& label, Strings ids) {
        auto& o = object(label);
        o.setActive(false);  // so the fields are set before it wakes
        auto* l = o.addComponent<Listener>();
        l->label = label;
        l->ids = std::move(ids);
        o.setActive(true);
        return l;
    }
    TestEvents* events = nullptr;
};

}  // namespace

TEST_F(EventManagerTest, DataIsCheckedAgainstTheDeclaredTypesInOrder) {
    // "Undeclared" gets a handler as well, since an id without handlers is dropped before its data
    // is checked.
    listener("l", {"Empty", "Flag", "Pair", "Shape", "Undeclared"});
    frames(1);
    const std::string noId = "[EventManager] Event Id does not exists in the data types dictionary, eventId: ";
    const std::string badCount =
        "[EventManager] Number of data items does not match number of types the event is expecting, eventId: ";
    const std::string badType = "[EventManager] Mismatched data type for event, eventId: ";
    // Types must match exactly and in order: 1 is no bool, a Circle held as a Shape is not
    // accepted as "Shape", and an empty pointer is refused. The literal "seven" passes as
    // std::string.
    struct Case {
        std::string id;
        EventData data;
        std::string error;  // empty: delivered
    } cases[] = {
        {"Empty", {}, ""},
        {"Flag", {true}, ""},
        {"Pair", {7, "seven"}, ""},
        {"Shape", {std::make_shared<Shape>()}, ""},
        {"Undeclared", {}, noId + "Undeclared"},
        {"Flag", {}, badCount + "Flag"},
        {"Empty", {1}, badCount + "Empty"},
        {"Flag", {1}, badType + "Flag"},
        {"Pair", {"seven", 7}, badType + "Pair"},
        {"Shape", {std::shared_ptr<Shape>(std::make_shared<Circle>())}, badType + "Shape"},
        {"Shape", {std::shared_ptr<Shape>()}, badType + "Shape"},
    };
    for (const auto& c : cases) {
        journal().clear();
        logs.clear();
        events->SendEvent(c.id, c.data);
        if (c.error.empty()) {
            EXPECT_EQ(journal(), Strings{"l got " + c.id}) << c.id;
            EXPECT_TRUE(lines(engine::log::Level::Error).empty()) << c.id;
        } else {
            EXPECT_TRUE(journal().empty()) << c.error;
            EXPECT_EQ(lines(engine::log::Level::Error), Strings{c.error});
        }
    }
}

TEST_F(EventManagerTest, AnIdNobodyRegisteredForIsDroppedSilentlyWhateverItsData) {
    listener("l", {"Empty"});
    frames(1);
    // Both the type and the number of items are wrong here, yet no error appears because nobody
    // listens for "Flag".
    events->SendEvent("Flag", {"not a bool", 3});
    events->SendEvent("Undeclared", {1});
    EXPECT_TRUE(journal().empty());
    EXPECT_TRUE(lines(engine::log::Level::Error).empty());
}

TEST_F(EventManagerTest, EventsSentWhileWakingAndStartingArriveAtTheFirstFrameAfterTheStartHooks) {
    listener("l", {"Flag", "Empty"});
    object("Sender").addComponent<EarlySender>();
    // Created after the sender, so its start hook also runs after it: the held events must wait
    // for this one too.
    object("Other").addComponent<StartMark>();
    // The event sent in awake has been held, since the listener has registered already but got
    // nothing.
    EXPECT_EQ(journal(), Strings{"sender.awake"});
    frames(1);
    EXPECT_EQ(journal(), (Strings{"sender.awake", "sender.start", "other.start", "l got Flag", "l got Empty"}));

    journal().clear();
    events->SendEvent("Flag", {false});
    EXPECT_EQ(journal(), Strings{"l got Flag"}) << "after the first frame, inside SendEvent";
    frames(2);
    EXPECT_EQ(journal(), Strings{"l got Flag"}) << "early events are delivered once";
}

TEST_F(EventManagerTest, DispatchWalksTheLiveListByIndex) {
    frames(1);
    EventHandler first([](const std::string&, const EventData&) { journal().push_back("first"); });
    EventHandler appended([](const std::string&, const EventData&) { journal().push_back("appended"); });
    EventHandler third([](const std::string&, const EventData&) { journal().push_back("third"); });
    EventHandler adder([&](const std::string&, const EventData&) {
        journal().push_back("second");
        events->RegisterEventHandler("Empty", appended);
        events->UnRegisterEventHandler("Empty", first);
    });
    events->RegisterEventHandler("Empty", first);
    events->RegisterEventHandler("Empty", adder);
    events->RegisterEventHandler("Empty", third);
    events->SendEvent("Empty");
    // Removing "first" while "second" runs shifts "third" into the index just
    // done, so it is skipped; the appended handler runs in the same dispatch.
    EXPECT_EQ(journal(), (Strings{"first", "second", "appended"}));
}

TEST_F(EventManagerTest, AnOwnersOperationRegisteredTwiceRunsTwiceAndUnregistersOneAtATime) {
    auto* l = listener("l", {"Flag", "Flag"});
    frames(1);
    events->SendEvent("Flag", {true});
    EXPECT_EQ(journal(), (Strings{"l got Flag", "l got Flag"}));
    journal().clear();
    // A newly built handler with the same owner and method matches the registered one, and a
    // single entry is removed.
    events->UnRegisterEventHandler("Flag", EventHandler(l, &Listener::OnEvent));
    events->UnRegisterEventHandler("Empty", EventHandler(l, &Listener::OnEvent));  // no list: nothing
    events->SendEvent("Flag", {true});
    EXPECT_EQ(journal(), Strings{"l got Flag"});
}

TEST_F(EventManagerTest, ADestroyedOwnerIsNeverCalled) {
    auto* kept = listener("kept", {"Flag"});
    auto* gone = listener("gone", {"Flag"});
    (void)kept;
    frames(1);
    // The listener does not unregister itself; destroying its object is enough to stop the calls.
    rt().destroy(gone->object());
    frames(1);
    events->SendEvent("Flag", {true});
    EXPECT_EQ(journal(), Strings{"kept got Flag"});
}

TEST(EventItemTest, ObjectsAreTypedByWhatTheyPointAt) {
    auto circle = std::make_shared<Circle>();
    Shape* raw = circle.get();
    // The type comes from the object, not from the static Shape pointer, for shared and raw
    // pointers alike; a literal is stored as std::string.
    EXPECT_EQ(EventItem(std::shared_ptr<Shape>(circle)).type(), std::type_index(typeid(Circle)));
    EXPECT_EQ(EventItem(raw).type(), std::type_index(typeid(Circle)));
    EXPECT_EQ(EventItem("text").type(), std::type_index(typeid(std::string)));
    EventItem item{std::shared_ptr<Shape>(circle)};
    // as() takes the pointer type that was passed in, while get() answers a type that does not
    // match with nullptr.
    EXPECT_EQ(item.as<std::shared_ptr<Shape>>().get(), raw);
    EXPECT_EQ(item.get<int>(), nullptr);
}
