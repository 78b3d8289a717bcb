// The game manager's progress: the "game_manager" save section, the records
// it hands the levels, deleting and unlocking, and the My Works list.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "coloring/coloring_fixture.h"

using coloring::GameManager;
using coloring::LevelData;
using coloringtest::picture;
using coloringtest::squareRegion;
using engine::log::Level;

namespace {

// Checks how saved progress becomes the records that levels hold, and how those records are
// written back. A test writes a save, loads the game, changes records through catalogLevel or the
// game manager, then pauses, which writes the save that plainSave and savedSection read. The order
// matters: a save written after loadColoring would not be what the game started from. Restarting
// and loading again proves that the written text can be read back. The last test calls the join
// and split functions for id sets directly.
class GameManagerProgressTest : public coloringtest::ColoringTest {
protected:
    // Writes the resources but does not load the game, so that each test can put its own save in
    // place first.
    void SetUp() override {
        ColoringTest::SetUp();
        // Three categories' worth of levels A, B, C, D (D is never played).
        for (const char* id : {"A", "B", "C", "D"})
            writeResource(std::string("Levels/") + id + ".txt", std::string(id) + "\nLevels/" + id);
        // C alone is locked, at a price of 30; the unlock tests rest on that. The order A, B, C, D
        // is also what the My Works test expects.
        writeResource("Data/ColoringCatalog.json", R"({"categories": [
            {"displayName": "First", "levels": [{"levelFile": "Levels/A"}, {"levelFile": "Levels/B"}]},
            {"displayName": "Second", "levels": [{"levelFile": "Levels/C", "locked": true, "coinsToUnlock": 30},
                                                 {"levelFile": "Levels/D"}]}]})");
    }
    // Searches by Id(), which comes from the first line of the descriptor, not by the levelFile
    // path. An unknown id marks the test as failed and returns null, which the callers
    // dereference, so pass one of the four ids written in SetUp.
    std::shared_ptr<LevelData> catalogLevel(const std::string& id) {
        for (const auto& category : game->Categories())
            for (const auto& l : category.levels)
                if (l->Id() == id) return l;
        ADD_FAILURE() << "no level " << id;
        return nullptr;
    }
    // The events of the level kind, as "EventId:levelId".
    void recordLevelEvents() {
        // Events sent before this runs are not recorded, so call it after loadColoring and before
        // the action under test.
        for (const char* id :
             {coloring::GameEventManager::LevelProgressDeletedEvent, coloring::GameEventManager::LevelUnlockedEvent})
            events->RegisterEventHandler(
                id, Quillon::EventHandler([this](const std::string& e, const Quillon::EventData& d) {
                    // The first event argument is the level itself. Unlocking C is thus recorded
                    // as "LevelUnlocked:C".
                    sent.push_back(e + ":" + d[0].as<std::shared_ptr<LevelData>>()->Id());
                }));
    }
    // Parses the save again on each call, so call it after pause() to see the latest state.
    // Comparing parsed JSON ignores key order and spacing, unlike the tests that compare
    // plainSave() as text.
    nlohmann::json savedSection() { return nlohmann::json::parse(plainSave())["game_manager"]; }

    std::vector<std::string> sent;
};

TEST_F(GameManagerProgressTest, FreshInstallSavesAnEmptySectionThatLoadsBackAsNoProgress) {
    loadColoring();
    pause();
    // Compared as text, so the order of the keys and the absence of spaces are part of the check.
    EXPECT_EQ(plainSave(), R"({"game_manager":{"levels":[],"awarded":"","unlocked":""}})");

    restartColoring();
    EXPECT_FALSE(game->IsLevelPlaying("A"));
    // Splitting "" gives one empty piece, so the set has size 1 and not 0 after the restart.
    // Joining that set gives "" again, which is why the second save matches the first.
    EXPECT_EQ(game->UnlockedLevels().size(), 1u);
    EXPECT_TRUE(game->UnlockedLevels().contains("")) << "an empty text gives one empty id";
    EXPECT_TRUE(game->AwardedLevels().contains(""));
    EXPECT_FALSE(catalogLevel("C")->LevelSaveData()->isUnlocked);
    pause();
    EXPECT_EQ(plainSave(), R"({"game_manager":{"levels":[],"awarded":"","unlocked":""}})") << "and saves the same";
}

TEST_F(GameManagerProgressTest, PaintingOrderAndSetOrderSurviveARestart) {
    // None of these lists is in sorted or catalog order: B comes before A, 12 before 3, C before
    // B. A container that sorts its entries, or a save that walks the catalog, would change the
    // text compared below.
    writeSave(R"({"game_manager":{"levels":[)"
              R"({"key":"B","data":{"colored_regions":"12;3;40","is_completed":false}},)"
              R"({"key":"A","data":{"colored_regions":"0;2;1","is_completed":true}}],)"
              R"("awarded":"A","unlocked":"C;B"}})");
    loadColoring();
    auto b = catalogLevel("B");
    EXPECT_EQ(std::vector<int>(b->LevelSaveData()->coloredRegions.begin(), b->LevelSaveData()->coloredRegions.end()),
              (std::vector<int>{12, 3, 40}));
    // The catalog does not mark B as locked; the flag comes from the saved "unlocked" list.
    EXPECT_TRUE(b->LevelSaveData()->isUnlocked);
    EXPECT_TRUE(catalogLevel("A")->LevelSaveData()->isCompleted);
    // The level and the game manager share this record, so an insert here is all it takes to
    // change the next save. 7 goes to the end, giving 12;3;40;7.
    b->LevelSaveData()->coloredRegions.insert(7);
    b->LevelSaveData()->coloredRegions.insert(3);  // already painted: keeps its place

    pause();
    EXPECT_EQ(plainSave(), R"({"game_manager":{"levels":[)"
                           R"({"key":"B","data":{"colored_regions":"12;3;40;7","is_completed":false}},)"
                           R"({"key":"A","data":{"colored_regions":"0;2;1","is_completed":true}}],)"
                           R"("awarded":"A","unlocked":"C;B"}})");
    // Loads the save written just above and saves it once more, so the added 7 has to pass through
    // the reader as well as the writer.
    restartColoring();
    pause();
    EXPECT_EQ(savedSection()["levels"][0]["data"]["colored_regions"], "12;3;40;7");
}

TEST_F(GameManagerProgressTest, DamagedSavedPiecesAreSkipped) {
    // Several kinds of damage at once. In A's list x, the empty piece and - are no numbers, and
    // 99999999999 does not fit a 32-bit int, so 4 and 5 remain. One entry has no key, A appears
    // twice, and "awarded" is a number instead of text.
    writeSave(R"({"game_manager":{"levels":[)"
              R"({"key":"A","data":{"colored_regions":"4;x;;-;99999999999;5","is_completed":"yes"}},)"
              R"({"data":{"colored_regions":"1"}},)"
              R"({"key":"A","data":{"colored_regions":"8","is_completed":true}},)"
              R"({"key":"B","data":{"colored_regions":""}}],)"
              R"("awarded":7}})");
    loadColoring(true);
    auto a = catalogLevel("A")->LevelSaveData();
    // The first entry for A wins: the later one would have given region 8 and a completed level.
    EXPECT_EQ(std::vector<int>(a->coloredRegions.begin(), a->coloredRegions.end()), (std::vector<int>{4, 5}));
    EXPECT_FALSE(a->isCompleted) << "a non-boolean is_completed reads as not completed";
    // An entry counts as progress even with no region painted, and a missing is_completed does no
    // harm.
    EXPECT_TRUE(game->IsLevelPlaying("B"));
    EXPECT_TRUE(catalogLevel("B")->LevelSaveData()->coloredRegions.empty());
    // A value that is not text leaves the set empty, whereas an empty text gives one empty id.
    EXPECT_TRUE(game->AwardedLevels().empty());
    EXPECT_EQ(count(Level::Error, "has no text \"key\""), 1);
    EXPECT_EQ(count(Level::Warning, "Level A is saved twice"), 1);
}

TEST_F(GameManagerProgressTest, SavedRegionsTheLoadedLevelDoesNotHaveAreDroppedOnceWithOneWarning) {
    // A and B have regions 0..2; A's save names ids it never had, B's only its own; C is never loaded.
    writeSave(R"({"game_manager":{"levels":[)"
              R"({"key":"A","data":{"colored_regions":"2;7;-1;0;3;1","is_completed":false}},)"
              R"({"key":"B","data":{"colored_regions":"1;0","is_completed":false}},)"
              R"({"key":"C","data":{"colored_regions":"12;3","is_completed":false}}],)"
              R"("awarded":"","unlocked":""}})");
    // Three regions make 0, 1 and 2 the valid ids. From A's 2;7;-1;0;3;1 the ids 7, -1 and 3 must
    // go; 3 is the edge case, equal to the number of regions.
    const auto three = picture(1, {squareRegion(0, 0, 0, 4), squareRegion(0, 4, 0, 4), squareRegion(0, 8, 0, 4)});
    writeLevel("A", "A", three);
    writeLevel("B", "B", three);
    loadColoring();
    auto loadNow = [&](const std::string& id) {
        auto l = catalogLevel(id);
        bool done = false;
        // Load returns 0 for a level that already has its data and then never calls back, so done
        // is set by hand or the wait below would run out. A failed load leaves done false and
        // fails at that wait.
        if (loads->Load(l, [&](const std::shared_ptr<LevelData>&, bool ok) { done = ok; }) == 0) done = true;
        ASSERT_TRUE(framesUntil([&] { return done; })) << id;
        ASSERT_TRUE(l->LevelFileData()) << id;
    };
    auto ids = [&](const std::string& id) {
        auto record = catalogLevel(id)->LevelSaveData();
        return std::vector<int>(record->coloredRegions.begin(), record->coloredRegions.end());
    };
    loadNow("A");
    loadNow("B");
    EXPECT_EQ(ids("A"), (std::vector<int>{2, 0, 1})) << "ids in range keep their painting order";
    EXPECT_EQ(ids("B"), (std::vector<int>{1, 0}));
    // Compares the whole list of warnings, so B, whose ids are valid, and C, which was not loaded,
    // must log nothing.
    EXPECT_EQ(lines(Level::Warning),
              std::vector<std::string>{"[LevelData] Level A: 3 saved region id(s) that its level file does "
                                       "not have (3 regions) were dropped from its progress."});

    // The first load removed the ids from the record itself, so reading the file again finds just
    // 2, 0 and 1 and the warning count stays at one.
    catalogLevel("A")->LevelFileData(nullptr);  // evicted, then loaded again: nothing left to drop
    loadNow("A");
    EXPECT_EQ(count(Level::Warning, "Level A"), 1);

    pause();
    EXPECT_EQ(savedSection()["levels"][0]["data"]["colored_regions"], "2;0;1");
    EXPECT_EQ(savedSection()["levels"][1]["data"]["colored_regions"], "1;0");
    // The check needs the number of regions from the level file, so C's 12 and 3 go back into the
    // save as they came.
    EXPECT_EQ(savedSection()["levels"][2]["data"]["colored_regions"], "12;3") << "an unloaded level is not judged";
}

TEST_F(GameManagerProgressTest, DeletingProgressKeepsTheRewardAndUnlockAndCancelsLoads) {
    writeSave(R"({"game_manager":{"levels":[)"
              R"({"key":"A","data":{"colored_regions":"0;1","is_completed":true}},)"
              R"({"key":"B","data":{"colored_regions":"2","is_completed":false}}],)"
              R"("awarded":"A","unlocked":"A"}})");
    writeLevel("A", "A", picture(1, {squareRegion(0, 0, 0, 4), squareRegion(0, 4, 0, 4)}));
    loadColoring();
    recordLevelEvents();
    auto a = catalogLevel("A");
    auto record = a->LevelSaveData();
    bool calledBack = false;
    // An id above 0 shows that a load is really pending; without one the checks for cancelling
    // below would pass for no reason.
    ASSERT_GT(loads->Load(a, [&](const std::shared_ptr<LevelData>&, bool) { calledBack = true; }), 0);

    game->DeleteLevelSaveData(a);
    EXPECT_TRUE(record->coloredRegions.empty());
    EXPECT_FALSE(record->isCompleted);
    // The record is emptied in place and not replaced, so code that already holds the pointer sees
    // the reset too.
    EXPECT_EQ(a->LevelSaveData(), record) << "the level keeps its record for a new start";
    // The level still has a record, but the game manager no longer counts it as played, so A is
    // left out of the saved levels.
    EXPECT_FALSE(game->IsLevelPlaying("A"));
    EXPECT_EQ(sent, std::vector<std::string>{"LevelProgressDeleted:A"});
    EXPECT_EQ(loads->ActiveLoadingOperationCount(), 0u);
    // Lets the game run on, so that a callback that had escaped the cancelling would show up.
    settle();
    EXPECT_FALSE(calledBack) << "the pending load of the level was cancelled";

    pause();
    EXPECT_EQ(savedSection(), nlohmann::json::parse(R"({"levels":[{"key":"B","data":{"colored_regions":"2",)"
                                                    R"("is_completed":false}}],"awarded":"A","unlocked":"A"})"));
    // The unlock flag outlives the deleted progress because it comes from the set of unlocked ids,
    // which deleting does not touch.
    EXPECT_TRUE(game->GetLevelSaveData("A")->isUnlocked);
}

TEST_F(GameManagerProgressTest, LevelUnlockedBeforeItIsPlayedIsSavedOnlyAsUnlocked) {
    loadColoring();
    recordLevelEvents();
    auto c = catalogLevel("C");
    EXPECT_FALSE(c->LevelSaveData()->isUnlocked);
    game->UnlockLevel(c);
    // The second call changes nothing in the save, as the set holds C once, but it does send the
    // event again. Listeners must cope with repeats.
    game->UnlockLevel(c);
    EXPECT_TRUE(c->LevelSaveData()->isUnlocked);
    EXPECT_EQ(sent, (std::vector<std::string>{"LevelUnlocked:C", "LevelUnlocked:C"}));

    pause();
    EXPECT_EQ(plainSave(), R"({"game_manager":{"levels":[],"awarded":"","unlocked":"C"}})");
    restartColoring();
    EXPECT_TRUE(catalogLevel("C")->LevelSaveData()->isUnlocked);
    // Unlocking alone must not create a progress entry, or C would appear as a started level after
    // the restart.
    EXPECT_FALSE(game->IsLevelPlaying("C"));
    EXPECT_FALSE(catalogLevel("D")->LevelSaveData()->isUnlocked);
}

TEST_F(GameManagerProgressTest, MyWorksListsFinishedPicturesFirstInCatalogOrder) {
    writeSave(R"({"game_manager":{"levels":[)"
              R"({"key":"C","data":{"colored_regions":"1","is_completed":true}},)"
              R"({"key":"B","data":{"colored_regions":"1","is_completed":false}},)"
              R"({"key":"A","data":{"colored_regions":"1","is_completed":true}}],)"
              R"("awarded":"","unlocked":""}})");
    loadColoring();
    std::vector<std::shared_ptr<LevelData>> works{catalogLevel("D")};  // replaced, not appended to
    game->GetMyWorksLevelDatas(works);
    std::vector<std::string> ids;
    for (const auto& l : works) ids.push_back(l->Id());
    // The save lists C, B, A and the catalog A, B, C, D. The finished A and C come first, in
    // catalog order, then the unfinished B; D has no progress and is left out, although the list
    // held it before the call.
    EXPECT_EQ(ids, (std::vector<std::string>{"A", "C", "B"}));
}

TEST(LevelIdSets, JoinAndSplitAtSemicolons) {
    struct Case {
        const char* text;
        std::vector<std::string> ids;
    };
    // The last row splits into cat, an empty piece, cat and an empty piece. The set keeps the
    // first of each, so two ids remain.
    const Case cases[] = {
        {"", {""}},
        {"cat", {"cat"}},
        {"cat;dog;owl", {"cat", "dog", "owl"}},
        {"cat;;cat;", {"cat", ""}},
    };
    for (const Case& c : cases) {
        GameManager::LevelIdSet set;
        GameManager::LoadHastSetValues(c.text, set);
        EXPECT_EQ(std::vector<std::string>(set.begin(), set.end()), c.ids) << c.text;
    }
    GameManager::LevelIdSet set;
    // An empty set and a set holding one empty id both join to "", so the text cannot tell them
    // apart when it is read back.
    EXPECT_EQ(GameManager::SaveHashSetValues(set), "");
    for (const char* id : {"owl", "cat", "dog"}) set.insert(id);
    // Ids are joined in the order they were inserted, with no semicolon at the end.
    EXPECT_EQ(GameManager::SaveHashSetValues(set), "owl;cat;dog");
}

}  // namespace
