/*
 * Exercises a list of callbacks and the Subscription token that ties a listener's life to a scope.
 * Adding returns an id for removal by hand, while subscribing returns a token that removes the
 * listener when it is destroyed, reset or assigned over. The tests also change the list from
 * inside a notification, and destroy or move the list while a token still refers to it.
 */
#include "platform/support/listener_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::ListenerId;
using platform::ListenerList;

TEST(ListenerList, CallsInOrderAndRemovedListenersStop) {
    ListenerList<int> list;
    std::vector<int> calls;
    ListenerId a = list.add([&](int v) { calls.push_back(v * 10 + 1); });
    list.add([&](int v) { calls.push_back(v * 10 + 2); });
    list.notify(1);
    EXPECT_TRUE(list.remove(a));
    EXPECT_FALSE(list.remove(a));
    list.notify(2);
    // Each entry is the notified value times ten plus the listener's number: 11 and 12 from the
    // first round, then only 22 since listener 1 is gone.
    EXPECT_EQ(calls, (std::vector<int>{11, 12, 22}));
    EXPECT_EQ(list.add(nullptr), 0u) << "an empty listener is not added";
}

TEST(ListenerList, ChangesDuringNotifyTakeEffectAsDocumented) {
    ListenerList<> list;
    std::vector<char> calls;
    // Declared ahead and captured by reference, because the first listener needs an id that exists
    // only after the next add.
    ListenerId second = 0;
    list.add([&] {
        calls.push_back('a');
        list.remove(second);                      // removed before its turn: not called
        list.add([&] { calls.push_back('n'); });  // added now: first called next time
    });
    second = list.add([&] { calls.push_back('b'); });
    ListenerId self = 0;
    self = list.add([&] {
        calls.push_back('s');
        list.remove(self);  // removing itself while running is safe
    });
    list.notify();
    EXPECT_EQ(calls, (std::vector<char>{'a', 's'}));
    calls.clear();
    list.notify();
    // The second round adds another 'n' listener, which again has to wait, so 'n' shows up once.
    EXPECT_EQ(calls, (std::vector<char>{'a', 'n'}));
}

TEST(ListenerList, IdsAreUniqueAcrossLists) {
    ListenerList<> a;
    ListenerList<int> b;
    ListenerId ida = a.add([] {});
    ListenerId idb = b.add([](int) {});
    EXPECT_NE(ida, idb);
    // If each list numbered its own listeners, ida could match b's listener and remove the wrong
    // one.
    EXPECT_FALSE(b.remove(ida));
    EXPECT_EQ(b.size(), 1u);
}

}  // namespace

namespace {

using platform::ListenerList;
using platform::Subscription;

TEST(ListenerSubscription, RemovesItsListenerWhenDestroyedOrReset) {
    ListenerList<int> list;
    int calls = 0;
    {
        Subscription sub = list.subscribe([&](int) { ++calls; });
        EXPECT_TRUE(sub.active());
        list.notify(1);
    }
    list.notify(2);
    EXPECT_EQ(calls, 1) << "the listener left with its token";
    EXPECT_TRUE(list.empty());

    Subscription sub = list.subscribe([&](int) { ++calls; });
    sub.reset();
    EXPECT_FALSE(sub.active());
    list.notify(3);
    EXPECT_EQ(calls, 1);
}

TEST(ListenerSubscription, OutlivingItsListOrBeingMovedIsSafe) {
    Subscription kept;
    {
        ListenerList<> list;
        kept = list.subscribe([] {});
        EXPECT_TRUE(kept.active());
    }
    EXPECT_FALSE(kept.active()) << "the list is gone";
    kept.reset();  // nothing to remove, no crash

    ListenerList<> list;
    int calls = 0;
    Subscription a = list.subscribe([&] { ++calls; });
    Subscription b = std::move(a);
    EXPECT_FALSE(a.active());
    a.reset();  // a moved-from token owns nothing
    list.notify();
    EXPECT_EQ(calls, 1);
    b = Subscription();  // assigning over a token removes its listener
    list.notify();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(list.empty());
}

TEST(ListenerSubscription, FollowsItsListWhenTheListMoves) {
    ListenerList<> original;
    int calls = 0;
    Subscription sub = original.subscribe([&] { ++calls; });
    ListenerList<> moved = std::move(original);
    moved.notify();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(original.empty()) << "a moved-from list is empty and usable";
    // Gives the old list a listener of its own, so the reset is seen to act on the moved list
    // while another list is in use.
    original.add([] {});
    sub.reset();
    EXPECT_TRUE(moved.empty()) << "the token removed its listener from the list it moved into";
}

}  // namespace
