// GameManager: the coloring book's controller and the keeper of its
// progress. It owns the catalog (read from "Data/ColoringCatalog" when it
// wakes), knows the level on the game screen, and keeps one progress record
// per played level plus the sets of levels unlocked with coins and of levels
// whose completion reward was paid. The progress is the "game_manager"
// section of the save file:
//
//   {"levels":[{"key":"cat","data":{"colored_regions":"12;3;40","is_completed":false}}],
//    "awarded":"dog","unlocked":"dog;owl"}
//
//   { "type": "GameManager", "catalog": "Data/ColoringCatalog" }
//
//   auto* game = coloring::GameManager::Instance();
//   auto progress = level->LevelSaveData();          // asks game->GetLevelSaveData(level->Id()) once
//   game->UnlockLevel(level);                        // sends "LevelUnlocked"
//   game->DeleteLevelSaveData(level);                // sends "LevelProgressDeleted"
//   std::vector<std::shared_ptr<coloring::LevelData>> works;
//   game->GetMyWorksLevelDatas(works);               // finished pictures first, then the others
//
// Level ids must not contain ";", a double quote or a backslash: the save
// file stores the id sets as ";"-joined texts and does not escape texts.
// Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "coloring/category_data.h"
#include "coloring/insertion_ordered_set.h"
#include "coloring/level_data.h"
#include "coloring/level_save_data.h"
#include "framework/save/saveable.h"
#include "framework/singleton/singleton_component.h"

namespace coloring {

class GameManager : public Quillon::SingletonComponent<GameManager>, public Quillon::ISaveable {
public:
    using LevelIdSet = InsertionOrderedSet<std::string>;

    const std::vector<CategoryData>& Categories() const { return categories; }
    // The level on the game screen; empty when none is.
    const std::shared_ptr<LevelData>& ActiveLevelData() const { return activeLevelData; }

    // Makes the level the active one and asks the loading cache for it (a
    // pending load of the previous active level is withdrawn first).
    void StartLevel(const std::shared_ptr<LevelData>& levelData, bool willShowInterstitial);
    // The loading cache's callback for the active level: "LevelLoadFinished".
    void OnLevelLoaded(const std::shared_ptr<LevelData>& levelData, bool success);
    bool IsLevelLoading() const { return isLevelLoading; }

    std::string SaveId() const override { return "game_manager"; }
    Quillon::SaveMap Save() override;
    // The progress from the save section; false (nothing changes) when there is none.
    bool LoadSave();

    // The played level's record, otherwise a new empty one that is not kept
    // here; in both cases flagged unlocked when the id is in the unlocked set.
    std::shared_ptr<LevelSaveData> GetLevelSaveData(const std::string& levelId);
    // Whether the level has painted regions (is in the map of played levels).
    bool IsLevelPlaying(const std::string& levelId) const;
    // Empties the level's progress and forgets it as played; it stays
    // unlocked and awarded. Cancels every pending load of the level.
    void DeleteLevelSaveData(const std::shared_ptr<LevelData>& levelData);
    void UnlockLevel(const std::shared_ptr<LevelData>& levelData);
    // The played levels in catalog order, the completed ones first.
    void GetMyWorksLevelDatas(std::vector<std::shared_ptr<LevelData>>& levelDatas) const;

    const LevelIdSet& UnlockedLevels() const { return unlockedLevels; }
    const LevelIdSet& AwardedLevels() const { return awardedLevels; }

    // The set's ids joined by ";" in enumeration order ("" for an empty set).
    static std::string SaveHashSetValues(const LevelIdSet& set);
    // Adds every ";"-separated piece of the text (an empty text adds one empty id).
    static void LoadHastSetValues(const std::string& text, LevelIdSet& set);

    void visitFields(engine::FieldVisitor& v) override;
    void awake() override;

private:
    using PlayedLevel = std::pair<std::string, std::shared_ptr<LevelSaveData>>;

    const PlayedLevel* FindPlayed(const std::string& levelId) const;
    void SendLevelEvent(const char* eventId, const std::shared_ptr<LevelData>& levelData);

    std::string catalog = "Data/ColoringCatalog";  // resource path of the catalog
    std::vector<CategoryData> categories;
    // Played levels in the order they were first painted (or loaded).
    std::vector<PlayedLevel> playedLevelSaveDatas;
    LevelIdSet unlockedLevels;
    LevelIdSet awardedLevels;

    std::shared_ptr<LevelData> activeLevelData;
    bool isLevelLoading = false;
    int loadId = 0;
};

}  // namespace coloring
