// PictureReplay on its own: how many regions each step brings back, and the
// colouring query it hands to a picture.
#include <gtest/gtest.h>

#include <vector>

#include "coloring/picture/picture_replay.h"

namespace {

using Ids = std::vector<std::int32_t>;

TEST(PictureReplay, StepsBringBackTheDueRegionsInOrder) {
    struct Case {
        const char* name;
        Ids order;
        float duration;
        std::vector<float> steps;
        std::vector<Ids> expected;  // per step
    };
    // The steps of each case must add up to at least its duration, since the replay is expected to
    // be finished after the last one. In the first case four regions share 4 seconds: the elapsed
    // time runs 0.5, 1, 2.5, 4, so the total brought back runs 0, 1, 2, 4. The repeated id leaves
    // two regions for 2 seconds, hence one per step.
    const Case cases[] = {
        {"one region per second", {7, 3, 5, 1}, 4, {0.5f, 0.5f, 1.5f, 1.5f}, {{}, {7}, {3}, {5, 1}}},
        {"a long frame brings several", {7, 3, 5, 1}, 4, {3.f, 5.f}, {{7, 3, 5}, {1}}},
        {"a repeated id counts once", {4, 4, 2}, 2, {1.f, 1.f}, {{4}, {2}}},
        {"no duration: all at the first step", {2, 1}, 0, {0.f}, {{2, 1}}},
        {"nothing painted: done at once", {}, 4, {0.1f}, {{}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        coloring::PictureReplay replay;
        replay.Start(c.order, c.duration);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            // Indexes expected by step, so a case needs one list per step, an empty one where
            // nothing is due.
            const auto due = replay.Advance(c.steps[i]);
            EXPECT_EQ(Ids(due.begin(), due.end()), c.expected[i]) << "step " << i;
        }
        EXPECT_TRUE(replay.IsFinished());
        EXPECT_TRUE(replay.IsRunning()) << "a finished replay runs until it is stopped";
        EXPECT_TRUE(replay.Advance(1).empty());
    }
}

TEST(PictureReplay, TheQueryAnswersForItsOwnRunOnly) {
    coloring::RegionColoredQuery first;
    {
        // The inner scope destroys the replay before the last check calls the query.
        coloring::PictureReplay replay;
        replay.Start({5, 9}, 2);
        // Taken before any step, so the answers below show that the query follows the run's
        // progress instead of copying it.
        first = replay.IsColored();
        replay.Advance(1);
        EXPECT_TRUE(first(5));
        EXPECT_FALSE(first(9));
        EXPECT_FALSE(first(6)) << "a region that was never painted stays white";
        replay.Start({9}, 2);
        EXPECT_TRUE(first(5)) << "starting again leaves the earlier run's answers alone";
        EXPECT_FALSE(replay.IsColored()(5));
    }
    EXPECT_TRUE(first(5)) << "the query outlives the replay";
}

}  // namespace
