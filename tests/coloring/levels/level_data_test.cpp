// Level records: the descriptor, and the progress queries the palette, the
// hint button and the game flow ask.
#include "coloring/levels/level_data.h"

#include <gtest/gtest.h>

#include "coloring/coloring_fixture.h"

using coloring::LevelData;
using coloringtest::picture;
using coloringtest::squareRegion;
using engine::log::Level;

namespace {

// Checks what a level record answers from its three sources: the descriptor resource, the parsed
// picture and the saved progress. The loaded helper sets a picture without running a load, paint
// adds region ids to the progress record, and the queries about colours and regions then combine
// the two. Queries on a missing picture or a bad colour index also write log lines, so the tests
// clear the log before checking those of one call. The last test runs through the game manager,
// where a colour check on an evicted level starts a real load.
class LevelDataTest : public coloringtest::ColoringTest {
protected:
    void SetUp() override {
        ColoringTest::SetUp();
        loadColoring();
    }
    // A level whose parsed data is given directly, as a finished load leaves it.
    std::shared_ptr<LevelData> loaded(const std::string& id, coloring::LevelFileData data) {
        // Writes the descriptor alone. There is no bytes file, so a level made here cannot be
        // loaded again once its data is cleared.
        writeResource("Levels/" + id + ".txt", id + "\nLevels/" + id);
        auto l = level(id);
        // LevelFileData with an argument sets the data, without one it returns it. Setting it
        // directly skips the loading cache, which therefore does not list this level.
        l->LevelFileData(std::make_shared<coloring::LevelFileData>(std::move(data)));
        return l;
    }
    // Adds to the record directly, so isCompleted does not change even when the last region is
    // painted.
    void paint(const std::shared_ptr<LevelData>& l, std::initializer_list<int> ids) {
        for (int id : ids) l->LevelSaveData()->coloredRegions.insert(id);
    }
};

TEST_F(LevelDataTest, DescriptorGivesIdAndResourcesPath) {
    struct Case {
        const char* name;
        const char* text;  // nullptr: no descriptor resource
        const char* id;
        const char* path;
        bool loadable;
        bool nameLogged;  // the descriptor's name as an error line
    };
    // The first line is the id and the second the path. A line feed at the end adds a third, empty
    // piece: the level still loads, but the name is logged as an error. Text is split at line
    // feeds only, so a carriage return stays in the id and the path. With one line there is an id
    // but no path, so the level is not loadable.
    const Case cases[] = {
        {"two lines", "cat\nLevels/animals/cat", "cat", "Levels/animals/cat", true, false},
        {"trailing line feed", "cat\nLevels/animals/cat\n", "cat", "Levels/animals/cat", true, true},
        {"three lines", "cat\nLevels/a\nextra", "cat", "Levels/a", true, true},
        {"carriage returns stay", "cat\r\nLevels/a\r", "cat\r", "Levels/a\r", true, false},
        {"one line", "cat", "cat", "", false, true},
        {"empty text", "", "", "", false, true},
        {"no resource", nullptr, "", "", false, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = "Levels/descriptor" + std::to_string(n++);
        if (c.text) writeResource(file + ".txt", c.text);
        LevelData l;
        l.levelFile = file;
        // The descriptor is read when it is first asked for, not when levelFile is set, so
        // clearing here keeps the error lines of this case and drops those of earlier ones.
        logs.clear();
        EXPECT_EQ(l.Id(), c.id);
        EXPECT_EQ(l.ResourcesPath(), c.path);
        EXPECT_EQ(l.IsLoadable(), c.loadable);
        EXPECT_EQ(count(Level::Error, file) > 0, c.nameLogged);
        EXPECT_EQ(rt().resources().cachedCount(), 0u) << "the descriptor is released once read";
    }
}

TEST_F(LevelDataTest, DescriptorIsReadOnce) {
    writeResource("Levels/once.txt", "first\nLevels/one");
    LevelData l;
    l.levelFile = "Levels/once";
    EXPECT_EQ(l.Id(), "first");
    writeResource("Levels/once.txt", "second\nLevels/two");
    EXPECT_EQ(l.Id(), "first");
    // The path is asked for the first time after the file has changed, yet the old one comes back:
    // the first Id() call read and kept both lines.
    EXPECT_EQ(l.ResourcesPath(), "Levels/one");
}

TEST_F(LevelDataTest, ProgressRecordIsTheGameManagersAndIsKept) {
    auto l = loaded("cat", picture(1, {squareRegion(0, 0, 0, 4)}));
    auto record = l->LevelSaveData();
    EXPECT_EQ(l->LevelSaveData(), record) << "asked once, then kept";
    EXPECT_TRUE(record->coloredRegions.empty());
    EXPECT_FALSE(record->isCompleted);
    // Asking for a record must not register progress, or merely looking at a level would put it
    // into the save.
    EXPECT_FALSE(game->IsLevelPlaying("cat")) << "an unplayed level's record is not stored";
}

TEST_F(LevelDataTest, ColorCompleteCountsOnlyRegionsOfThatColour) {
    // Regions 0 and 1 have colour 0, region 2 is never coloured, region 3 has
    // colour 1; colour 2 is in the palette but no region uses it.
    auto l = loaded("owl", picture(3, {squareRegion(0, 0, 0, 4), squareRegion(0, 4, 0, 4), squareRegion(-1, 8, 0, 4),
                                       squareRegion(1, 12, 0, 4)}));
    // Colour 0 needs regions 0 and 1. Painting 1 leaves it open, painting 0 completes it, and
    // colour 1 still waits for region 3.
    EXPECT_FALSE(l->IsColorComplete(0));
    paint(l, {1});
    EXPECT_FALSE(l->IsColorComplete(0));
    paint(l, {0});
    EXPECT_TRUE(l->IsColorComplete(0));
    EXPECT_FALSE(l->IsColorComplete(1));
    EXPECT_TRUE(l->IsColorComplete(2)) << "a colour no region uses is complete";
    EXPECT_FALSE(l->AllRegionsColored());
    paint(l, {3});
    EXPECT_TRUE(l->AllRegionsColored()) << "the region of colour -1 is never required";
    EXPECT_TRUE(lines(Level::Error).empty());
}

TEST_F(LevelDataTest, ColourIndexIsBoundedByThePalette) {
    // More colours than regions: colour 4 is real although the level has two regions.
    auto l = loaded("fox", picture(5, {squareRegion(0, 0, 0, 4), squareRegion(4, 4, 0, 4)}));
    EXPECT_FALSE(l->IsColorComplete(4));
    // The result is the index of a region, here 1, and not a colour.
    EXPECT_EQ(l->GetSmallestUncoloredRegion(4), 1);
    paint(l, {1});
    EXPECT_TRUE(l->IsColorComplete(4));
    EXPECT_TRUE(lines(Level::Error).empty());

    struct Case {
        int index;
        const char* line;
    };
    // 5 is the first index past a palette of five colours and -1 is the value a region without a
    // colour carries, so both edges are covered.
    const Case outOfBounds[] = {
        {5, "[LevelData] IsColorComplete | Given colorIndex (5) is out of bounds for the colors list of size 5."},
        {-1, "[LevelData] IsColorComplete | Given colorIndex (-1) is out of bounds for the colors list of size 5."},
    };
    for (const Case& c : outOfBounds) {
        logs.clear();
        EXPECT_FALSE(l->IsColorComplete(c.index));
        EXPECT_EQ(lines(Level::Error), std::vector<std::string>{c.line});
    }
    logs.clear();
    EXPECT_EQ(l->GetSmallestUncoloredRegion(5), -1);
    // The log line says GetRandomUncoloredRegion although the call is GetSmallestUncoloredRegion.
    // The text is compared whole, so use the logged name when searching for it.
    EXPECT_EQ(lines(Level::Error),
              std::vector<std::string>{"[LevelData] GetRandomUncoloredRegion | Given colorRegionIndex (5) is out of "
                                       "bounds for the colorRegions list of size 5."});
}

TEST_F(LevelDataTest, EmptyPictureIsFinished) {
    auto l = loaded("blank", picture(0, {}));
    // With no regions there is nothing left to paint. A level that is not loaded answers false
    // instead, so the two states stay distinct.
    EXPECT_TRUE(l->AllRegionsColored());
}

TEST_F(LevelDataTest, SmallestUncolouredRegionPrefersTheEarliestOnTies) {
    // The last argument is the size compared. Colour 0 has regions 0, 2, 3 and 4 with sizes 9, 5,
    // 5 and 7. Region 1 is the smallest of all with 2, but it has colour 1 and must not be picked
    // for colour 0.
    auto l = loaded("bee",
                    picture(2, {squareRegion(0, 0, 0, 4, 9), squareRegion(1, 4, 0, 4, 2), squareRegion(0, 8, 0, 4, 5),
                                squareRegion(0, 12, 0, 4, 5), squareRegion(0, 16, 0, 4, 7)}));
    EXPECT_EQ(l->GetSmallestUncoloredRegion(0), 2) << "regions 2 and 3 are equal; the earlier wins";
    paint(l, {2});
    EXPECT_EQ(l->GetSmallestUncoloredRegion(0), 3);
    paint(l, {3, 4, 0});
    EXPECT_EQ(l->GetSmallestUncoloredRegion(0), -1) << "nothing of the colour is left";
    EXPECT_EQ(l->GetSmallestUncoloredRegion(1), 1);
}

TEST_F(LevelDataTest, QueriesOnAnUnloadedLevel) {
    auto l = level("cat");
    writeResource("Levels/cat.txt", "cat\nLevels/cat");
    EXPECT_FALSE(l->AllRegionsColored());
    // -1 also means that the colour has no region left, so the error line is what sets an unloaded
    // level apart.
    EXPECT_EQ(l->GetSmallestUncoloredRegion(0), -1);
    EXPECT_EQ(lines(Level::Error),
              (std::vector<std::string>{"[LevelData] AllRegionsColored | LevelFileData has not been loaded.",
                                        "[LevelData] GetRandomUncoloredRegion | LevelFileData has not been loaded."}));
}

TEST_F(LevelDataTest, ColourCheckOnAnEvictedLevelLoadsTheActiveLevelAgain) {
    // Needs a real level file, unlike the loaded helper, because the data is read from it twice.
    auto cat = writtenLevel("cat", picture(1, {squareRegion(0, 0, 0, 4)}));
    game->StartLevel(cat, true);
    ASSERT_TRUE(framesUntil([&] { return cat->LevelFileData() != nullptr; }));
    cat->LevelFileData(nullptr);  // what eviction does
    logs.clear();

    // Region 0 is not painted, yet the answer is true while the data is away. The check also
    // starts the active level again, so it is not a plain read: it changes the state of the game
    // manager.
    EXPECT_TRUE(cat->IsColorComplete(0));
    EXPECT_EQ(count(Level::Info, "[GameManager] StartLevel | Starting level cat (interstitial: no)"), 1);
    EXPECT_TRUE(game->IsLevelLoading());
    // The new load runs in the background, so the data appears some frames after the check and not
    // when it returns.
    ASSERT_TRUE(framesUntil([&] { return cat->LevelFileData() != nullptr; }));
    EXPECT_FALSE(game->IsLevelLoading());
    EXPECT_EQ(game->ActiveLevelData(), cat);
}

}  // namespace
