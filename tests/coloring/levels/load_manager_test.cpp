// The loading cache: merged requests, four loads at a time, one finished
// load per frame, the recency bound, cancelling and low memory.
#include "coloring/levels/load_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "coloring/coloring_fixture.h"

using coloring::LevelData;
using coloringtest::picture;
using coloringtest::squareRegion;
using engine::log::Level;

namespace {

// Checks how the loading cache merges, queues, finishes, evicts and cancels loads. Tests pass Load
// a callback made by recorder, which appends a Call, and run frames until enough calls have
// arrived. Levels from written have real files and need a load. Levels from preloaded already hold
// their data, so Load returns 0 and just updates the recency list, which lets the eviction tests
// fill that list without running a frame. Failures and retries are set up by leaving out the bytes
// file.
struct Call {
    std::string requester;
    std::shared_ptr<LevelData> level;
    bool success;
    std::int64_t frame;
};

class LoadManagerTest : public coloringtest::ColoringTest {
protected:
    void SetUp() override {
        ColoringTest::SetUp();
        loadColoring();
    }
    coloring::LoadManager::LoadComplete recorder(const std::string& requester) {
        // The requester's name is captured by copy because the callback runs frames later, when
        // the argument is gone. The frame number lets a test tell whether two callbacks came from
        // the same finished load.
        return [this, requester](const std::shared_ptr<LevelData>& l, bool ok) {
            calls.push_back({requester, l, ok, static_cast<std::int64_t>(rt().time().frameCount)});
        };
    }
    std::shared_ptr<LevelData> written(const std::string& name) {
        return writtenLevel(name, picture(1, {squareRegion(0, 0, 0, 4)}));
    }
    // A level that counts as loaded: its data is set as a finished load sets it.
    std::shared_ptr<LevelData> preloaded(const std::string& name) {
        // Without a bytes file, a level made here stays unloaded after it is evicted, unless the
        // test writes one.
        writeResource("Levels/" + name + ".txt", name + "\nLevels/" + name);
        auto l = level(name);
        l->LevelFileData(std::make_shared<coloring::LevelFileData>(picture(1, {squareRegion(0, 0, 0, 4)})));
        return l;
    }
    // Oldest first: the front is the next level to be evicted, the back the one asked for last.
    std::vector<std::string> recencyIds() const {
        std::vector<std::string> ids;
        for (const auto& l : loads->LoadedLevels()) ids.push_back(l->Id());
        return ids;
    }

    std::vector<Call> calls;
};

TEST_F(LoadManagerTest, RequestsForOneLevelShareOneLoadAndAreCalledBackInOrder) {
    auto cat = written("cat");
    auto gone = level("gone");
    writeResource("Levels/gone.txt", "gone\nLevels/gone");  // no bytes file
    const int first = loads->Load(cat, recorder("list"));
    const int second = loads->Load(cat, recorder("popup"));
    loads->Load(gone, recorder("gone-a"));
    loads->Load(gone, recorder("gone-b"));
    EXPECT_GT(first, 0);
    EXPECT_GT(second, first);
    // Four requests for two levels. Requests for a level that is already being loaded join its
    // operation.
    EXPECT_EQ(loads->ActiveLoadingOperationCount(), 2u) << "one operation per level";

    ASSERT_TRUE(framesUntil([&] { return calls.size() == 4; }));
    std::vector<Call> catCalls, goneCalls;
    // Which of the two levels finishes first is not fixed, so the calls are sorted by level and
    // the order is checked only within each.
    for (const auto& c : calls) (c.level == cat ? catCalls : goneCalls).push_back(c);
    ASSERT_EQ(catCalls.size(), 2u);
    EXPECT_EQ(catCalls[0].requester, "list");
    EXPECT_EQ(catCalls[1].requester, "popup");
    EXPECT_TRUE(catCalls[0].success && catCalls[1].success);
    EXPECT_EQ(catCalls[0].frame, catCalls[1].frame) << "one operation finishes for both";
    ASSERT_EQ(goneCalls.size(), 2u);
    EXPECT_EQ(goneCalls[0].requester, "gone-a");
    EXPECT_FALSE(goneCalls[0].success || goneCalls[1].success) << "every requester hears of the failure";
    EXPECT_FALSE(gone->LevelFileData());
}

TEST_F(LoadManagerTest, LoadedLevelReturnsZeroMovesToTheRecentEndAndCallsNobody) {
    auto a = written("a");
    auto b = written("b");
    const int idA = loads->Load(a, recorder("a"));
    loads->Load(b, recorder("b"));
    ASSERT_TRUE(framesUntil([&] { return calls.size() == 2; }));
    // The list follows the order of the requests, not the order in which the background loads
    // happen to finish.
    EXPECT_EQ(recencyIds(), (std::vector<std::string>{"a", "b"}));

    EXPECT_EQ(loads->Load(a, recorder("again")), 0);
    EXPECT_EQ(recencyIds(), (std::vector<std::string>{"b", "a"}));
    // a took idA, b the next, the call that returned 0 used idA + 2, so c gets idA + 3.
    EXPECT_EQ(loads->Load(written("c"), recorder("c")), idA + 3) << "the call that returned 0 used an id too";
    ASSERT_TRUE(framesUntil([&] { return calls.size() == 3; }));
    // Gives a stray callback for "again" time to arrive before the count is checked.
    settle(5);
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls.back().requester, "c");
}

TEST_F(LoadManagerTest, FourLoadsRunAtOnceAndTheFifthStartsWhenOneFinishes) {
    for (int i = 0; i < 5; ++i) loads->Load(written("l" + std::to_string(i)), recorder("l" + std::to_string(i)));
    // Counted before any frame has run: Load itself starts an operation while fewer than four are
    // active, and queues it otherwise.
    EXPECT_EQ(loads->ActiveLoadingOperationCount(), 4u);
    EXPECT_EQ(loads->QueuedLoadingOperationCount(), 1u);

    ASSERT_TRUE(framesUntil([&] { return !calls.empty(); }));
    EXPECT_EQ(calls.size(), 1u);
    // Finishing a load and starting the next happen in one step. One of five is done, so four are
    // active again and the queue is empty.
    EXPECT_EQ(loads->ActiveLoadingOperationCount(), 4u) << "the fifth started in the frame the first finished in";
    EXPECT_EQ(loads->QueuedLoadingOperationCount(), 0u);
    ASSERT_TRUE(framesUntil([&] { return calls.size() == 5; }));
    EXPECT_EQ(loads->ActiveLoadingOperationCount(), 0u);
}

TEST_F(LoadManagerTest, AtMostOneFinishedLoadIsDispatchedPerFrame) {
    for (int i = 0; i < 4; ++i) loads->Load(written("l" + std::to_string(i)), recorder("l" + std::to_string(i)));
    // Give the reads time to finish, let one frame start every parse, then
    // give the parses time to finish: all four are done before the next frame.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::size_t before = calls.size();
    ASSERT_TRUE(framesUntil([&] {
        // Compares the number of calls with that of the previous check, so the test relies on
        // framesUntil asking after each frame.
        EXPECT_LE(calls.size() - before, 1u) << "more than one load finished in one frame";
        before = calls.size();
        return calls.size() == 4;
    }));
}

TEST_F(LoadManagerTest, OldestLevelIsUnloadedBeyondTwentyFive) {
    std::vector<std::shared_ptr<LevelData>> levels;
    for (int i = 0; i < 26; ++i) levels.push_back(preloaded("p" + std::to_string(i)));
    // Fills the list to its bound of 25. Nothing is unloaded yet: eviction starts with the request
    // that would make it 26.
    for (int i = 0; i < 25; ++i) EXPECT_EQ(loads->Load(levels[i], recorder("x")), 0);
    ASSERT_EQ(loads->LoadedLevels().size(), 25u);

    EXPECT_EQ(loads->Load(levels[25], recorder("x")), 0);
    EXPECT_FALSE(levels[0]->LevelFileData()) << "the oldest is unloaded";
    ASSERT_EQ(loads->LoadedLevels().size(), 25u);
    // p0 is gone, so p1 is now the oldest and next in line.
    EXPECT_EQ(loads->LoadedLevels().front(), levels[1]);
    EXPECT_EQ(loads->LoadedLevels().back(), levels[25]);
    for (int i = 1; i < 26; ++i) EXPECT_TRUE(levels[i]->LevelFileData()) << i;
}

TEST_F(LoadManagerTest, OldestLevelBeingLoadedStaysAndTheListGrows) {
    // No frame runs, so the first level's load stays pending throughout.
    std::vector<std::shared_ptr<LevelData>> levels{written("pending")};
    for (int i = 1; i < 26; ++i) levels.push_back(preloaded("p" + std::to_string(i)));
    // The pending level is asked for first and so is the oldest. It is in the list from the
    // request on, before its data has arrived.
    EXPECT_GT(loads->Load(levels[0], recorder("pending")), 0);
    for (int i = 1; i < 25; ++i) loads->Load(levels[i], recorder("x"));
    ASSERT_EQ(loads->LoadedLevels().size(), 25u);

    loads->Load(levels[25], recorder("x"));
    // The eviction does not pass over the pending level to take the next oldest. Nothing is
    // unloaded and the list exceeds its bound by one.
    EXPECT_EQ(loads->LoadedLevels().size(), 26u);
    for (int i = 1; i < 26; ++i) EXPECT_TRUE(levels[i]->LevelFileData()) << i;
    ASSERT_TRUE(framesUntil([&] { return !calls.empty(); }));
    EXPECT_TRUE(calls[0].success);
}

TEST_F(LoadManagerTest, CancelledRequestersAreNeverCalledBack) {
    auto both = written("both");
    auto lone = written("lone");
    auto all = written("all");
    const int kept = loads->Load(both, recorder("kept"));
    const int withdrawn = loads->Load(both, recorder("withdrawn"));
    const int loneId = loads->Load(lone, recorder("lone"));
    loads->Load(all, recorder("all-a"));
    loads->Load(all, recorder("all-b"));
    ASSERT_GT(kept, 0);

    // A request is named by the level's id and the number Load returned. "kept" still waits for
    // this level, so its operation goes on.
    loads->Cancel("both", withdrawn);
    loads->Cancel("lone", loneId);
    // -1 withdraws every request for the level at once.
    loads->Cancel("all", -1);
    EXPECT_EQ(loads->ActiveLoadingOperationCount(), 1u) << "only the operation somebody waits for is left";

    ASSERT_TRUE(framesUntil([&] { return !calls.empty(); }));
    // Runs on after the one expected call, so that a callback to a cancelled requester would be
    // caught.
    settle();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].requester, "kept");
    EXPECT_FALSE(lone->LevelFileData());
    EXPECT_FALSE(all->LevelFileData());
}

TEST_F(LoadManagerTest, CancellingARunningLoadLeavesTheQueueForTheNextLoad) {
    std::vector<int> ids;
    for (int i = 0; i < 5; ++i) ids.push_back(loads->Load(written("l" + std::to_string(i)), recorder("x")));
    // Frees one of the four slots but starts nothing: three stay active while the fifth level
    // keeps waiting. Only the next Load or a finished operation fills the slot.
    loads->Cancel("l0", ids[0]);
    EXPECT_EQ(loads->ActiveLoadingOperationCount(), 3u);
    EXPECT_EQ(loads->QueuedLoadingOperationCount(), 1u);
    loads->Load(written("l5"), recorder("x"));
    EXPECT_EQ(loads->ActiveLoadingOperationCount(), 4u) << "the next load starts the waiting one";
    // Two levels were waiting, l4 and the new l5, and one slot was free, so one of them still
    // waits.
    EXPECT_EQ(loads->QueuedLoadingOperationCount(), 1u);
}

TEST_F(LoadManagerTest, RequestFromAFailureCallbackStartsANewAttempt) {
    auto late = level("late");
    writeResource("Levels/late.txt", "late\nLevels/late");  // its bytes come after the first attempt
    loads->Load(late, [this, late](const std::shared_ptr<LevelData>&, bool ok) {
        calls.push_back({"first", late, ok, 0});
        // Written inside the callback, so the first attempt cannot find the file and the second
        // can.
        writeFile("Levels/late_bytes.bytes", coloring::levelFileBytes(picture(1, {squareRegion(0, 0, 0, 4)})));
        // The failed operation must be out of the way before callbacks run. If this request joined
        // it, nobody would call "retry" and the wait below would run out.
        EXPECT_GT(loads->Load(late, recorder("retry")), 0);
    });
    ASSERT_TRUE(framesUntil([&] { return calls.size() == 2; }));
    EXPECT_FALSE(calls[0].success);
    EXPECT_EQ(calls[1].requester, "retry");
    EXPECT_TRUE(calls[1].success);
}

TEST_F(LoadManagerTest, LowMemoryLowersTheBoundAndUnloadsTheOldest) {
    struct Case {
        int loaded;
        int bound;
        std::size_t left;
    };
    // Eviction goes one below the new bound: with 10 loaded the bound becomes 8 and 7 stay, with 2
    // loaded it becomes 1 and none stays.
    const Case cases[] = {{10, 8, 7}, {2, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loaded);
        // The lowered bound stays in force, so each case needs a fresh game and cache.
        restartColoring();
        std::vector<std::shared_ptr<LevelData>> levels;
        for (int i = 0; i < c.loaded; ++i) {
            levels.push_back(preloaded("m" + std::to_string(i)));
            loads->Load(levels.back(), recorder("x"));
        }
        // The event is only queued here; the frame that follows handles it.
        rt().injectEvent({platform::WindowEvent::Type::LowMemory});
        frames(1);
        EXPECT_EQ(loads->MaxLoadedLevels(), c.bound);
        EXPECT_EQ(count(Level::Info, "Low memory, setting maxLoadedLevels to " + std::to_string(c.bound) +
                                         " (Num loaded levels == " + std::to_string(c.loaded) + ")"),
                  1);
        ASSERT_EQ(loads->LoadedLevels().size(), c.left);
        // For the first case 10 - 7 = 3, so m0, m1 and m2 must have lost their data and m3 to m9
        // must still have it.
        const std::size_t gone = static_cast<std::size_t>(c.loaded) - c.left;
        for (std::size_t i = 0; i < levels.size(); ++i) EXPECT_EQ(levels[i]->LevelFileData() == nullptr, i < gone) << i;
    }
}

TEST_F(LoadManagerTest, UnloadedLevelsAreAnnouncedOnceTheCacheIsDoneAndAListenerMayLoadAgain) {
    std::vector<std::shared_ptr<LevelData>> levels;
    for (int i = 0; i < 3; ++i) {
        levels.push_back(preloaded("u" + std::to_string(i)));
        loads->Load(levels.back(), recorder("x"));
    }
    writeLevel("u2", "u2", picture(1, {squareRegion(0, 0, 0, 4)}));  // so that it can load again
    std::vector<std::string> announced;
    std::vector<std::size_t> listed;  // the recency list's length at each announcement
    auto sub = loads->OnLevelUnloaded.subscribe([&](const std::shared_ptr<LevelData>& level) {
        announced.push_back(level->Id());
        // Taken before the listener asks for a level itself, so it shows the list as the cache
        // left it.
        listed.push_back(loads->LoadedLevels().size());
        EXPECT_FALSE(level->LevelFileData()) << "announced after it is unloaded";
        // What the game manager does for the level on screen: ask for it again.
        if (level == levels.back()) {
            EXPECT_GT(loads->Load(level, recorder("again")), 0);
        }
    });

    rt().injectEvent({platform::WindowEvent::Type::LowMemory});  // bound 1: all three go
    frames(1);
    EXPECT_EQ(announced, (std::vector<std::string>{"u2", "u1", "u0"})) << "newest first, as the eviction walks";
    // All three levels have left the list before the first announcement, hence 0. The listener for
    // u2 then loads it again, which puts it back, so the other two see 1.
    EXPECT_EQ(listed, (std::vector<std::size_t>{0, 1, 1})) << "the cache had finished before the first listener";
    EXPECT_EQ(recencyIds(), (std::vector<std::string>{"u2"}));
    // The wait matters for the next step too: a level that is still being loaded is not evicted,
    // so u2 has to be finished before w can push it out.
    ASSERT_TRUE(framesUntil([&] { return !calls.empty(); }));
    EXPECT_EQ(calls[0].requester, "again");
    EXPECT_TRUE(calls[0].success);
    EXPECT_TRUE(levels.back()->LevelFileData()) << "loaded again";

    // A request that evicts announces too, once the requested level is in the list.
    announced.clear();
    listed.clear();
    loads->Load(written("w"), recorder("w"));
    EXPECT_EQ(announced, (std::vector<std::string>{"u2"}));
    // The bound is still 1. w takes the place of u2, and the listener sees a list that holds w
    // alone.
    EXPECT_EQ(listed, (std::vector<std::size_t>{1}));
}

}  // namespace
