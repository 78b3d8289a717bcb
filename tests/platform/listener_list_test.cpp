/*
 * Checks the list through a trace: each listener pushes its own mark into a vector, so the vector
 * shows who ran and in which order.
 */
#include "platform/listener_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::ListenerId;
using platform::ListenerList;

TEST(ListenerList, CallsInOrderAndRemovedListenersStop) {
    ListenerList<int> list;
    std::vector<int> calls;
    // A mark is the notified value times ten plus the listener's number: {11, 12, 22} means both
    // ran for 1 and only the second for 2.
    ListenerId a = list.add([&](int v) { calls.push_back(v * 10 + 1); });
    list.add([&](int v) { calls.push_back(v * 10 + 2); });
    list.notify(1);
    EXPECT_TRUE(list.remove(a));
    EXPECT_FALSE(list.remove(a));
    list.notify(2);
    EXPECT_EQ(calls, (std::vector<int>{11, 12, 22}));
    EXPECT_EQ(list.add(nullptr), 0u) << "an empty listener is not added";
}

TEST(ListenerList, ChangesDuringNotifyTakeEffectAsDocumented) {
    ListenerList<> list;
    std::vector<char> calls;
    // Declared ahead of the first listener, which captures it by reference and so sees the id
    // assigned further down.
    ListenerId second = 0;
    list.add([&] {
        calls.push_back('a');
        list.remove(second);                          // removed before its turn: not called
        list.add([&] { calls.push_back('n'); });      // added now: first called next time
    });
    second = list.add([&] { calls.push_back('b'); });
    ListenerId self = 0;
    self = list.add([&] {
        calls.push_back('s');
        list.remove(self);  // removing itself while running is safe
    });
    list.notify();
    EXPECT_EQ(calls, (std::vector<char>{'a', 's'}));
    // This round adds another 'n' listener, which again has to wait, so 'n' appears once.
    calls.clear();
    list.notify();
    EXPECT_EQ(calls, (std::vector<char>{'a', 'n'}));
}

TEST(ListenerList, IdsAreUniqueAcrossLists) {
    ListenerList<> a;
    ListenerList<int> b;
    ListenerId ida = a.add([] {});
    ListenerId idb = b.add([](int) {});
    EXPECT_NE(ida, idb);
    EXPECT_FALSE(b.remove(ida));
    EXPECT_EQ(b.size(), 1u);
}

}  // namespace
