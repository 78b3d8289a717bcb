// GameManager: the coloring book's controller and the keeper of its
// progress. It owns the catalog (read from "Data/ColoringCatalog" when it
// wakes), decides what picking a level does (start it, or ask through the
// "level_selected" popup), starts levels (loading, the "game" screen,
// interstitial pacing), decides whether a tap paints a region and pays the
// first-completion rewards ("hints", "coins"). It keeps one progress record
// per played level plus the sets of levels unlocked with coins and of levels
// whose completion reward was paid. The progress is the "game_manager"
// section of the save file:
//
//   {"levels":[{"key":"cat","data":{"colored_regions":"12;3;40","is_completed":false}}],
//    "awarded":"dog","unlocked":"dog;owl"}
//
//   { "type": "GameManager", "catalog": "Data/ColoringCatalog", "awardHints": true, "numLevelsBetweenAds": 2 }
//
//   game->LevelSelected(level);                      // a level list's click handler
//   bool completed, hint, coins;
//   if (game->TryColorRegion(x, y, selectedColor, completed, hint, coins)) ...;   // a tap on the picture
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
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "coloring/levels/category_data.h"
#include "coloring/levels/insertion_ordered_set.h"
#include "coloring/levels/level_data.h"
#include "coloring/levels/level_save_data.h"
#include "coloring/picture/region_hit_grid.h"
#include "framework/popups/popup.h"
#include "framework/save/saveable.h"
#include "framework/singleton/singleton_component.h"
#include "platform/support/listener_list.h"

namespace coloring {

class GameManager : public Quillon::SingletonComponent<GameManager>, public Quillon::ISaveable {
public:
    using LevelIdSet = InsertionOrderedSet<std::string>;
    using PlayedLevel = std::pair<std::string, std::shared_ptr<LevelSaveData>>;

    static constexpr const char* GameScreenId = "game";
    static constexpr const char* LevelSelectedPopupId = "level_selected";
    static constexpr const char* ConnectInternetPopupId = "connectInternet";

    // A first completion of a level gives one hint.
    bool awardHints = true;
    // Level starts before the interstitial pacing begins.
    std::int32_t numLevelsBetweenAds = 2;

    const std::vector<CategoryData>& Categories() const { return categories; }
    // Adds a level at the end of the category of that display name, which is
    // made first or last in the list when there is none yet; for pictures the
    // app makes at run time. Returns the category's index.
    enum class NewCategoryAt { Front, End };
    int AddCategoryLevel(const std::string& displayName, std::shared_ptr<LevelData> levelData,
                         NewCategoryAt place = NewCategoryAt::End);
    // The index of the category of that display name, or -1.
    int FindCategory(const std::string& displayName) const;
    // Every level, the categories interleaved from their last levels back:
    // the last level of each category, then the second-to-last of each, ...
    // Built on first use.
    const std::vector<std::shared_ptr<LevelData>>& AllLevels();
    // The level on the game screen; empty when none is.
    const std::shared_ptr<LevelData>& ActiveLevelData() const { return activeLevelData; }

    // Starts the level at once, or, when it is locked or has progress, asks
    // first through the "level_selected" popup (data: the level, locked).
    void LevelSelected(const std::shared_ptr<LevelData>& levelData);
    // What the "level_selected" popup's choice does: "continue", "delete",
    // "restart" or "unlock" (spends the level's price in coins).
    void OnLevelSelectedPopupClosed(const std::shared_ptr<LevelData>& levelData, bool cancelled,
                                    const std::vector<std::any>& outData);
    // Makes the level the active one, asks the loading cache for it (a
    // pending load of the previous active level is withdrawn first), shows
    // the "game" screen and counts the start for interstitial pacing. Once
    // two interstitial occasions have passed, a start without network shows
    // "connectInternet" instead and the level does not start.
    void StartLevel(const std::shared_ptr<LevelData>& levelData, bool willShowInterstitial);
    // The loading cache's callback for the active level: "LevelLoadFinished".
    void OnLevelLoaded(const std::shared_ptr<LevelData>& levelData, bool success);
    bool IsLevelLoading() const { return isLevelLoading; }
    // Loads the active level again when its data was unloaded after it had
    // loaded (the loading cache evicted it while it is on screen): a start
    // without interstitial ("LevelLoading", then "LevelLoadFinished"), which
    // keeps the level's progress. It runs by itself when the cache announces
    // the eviction; no network check stops it, the picture is already being
    // painted. True while such a reload is pending (started now or before),
    // false when there is nothing to reload.
    bool ReloadActiveLevel();
    // Whether the pending load of the active level is such a reload.
    bool IsReloadingActiveLevel() const { return reloadingActiveLevel && isLevelLoading; }
    // Level starts since the game manager was created.
    std::int32_t NumLevelsStarted() const { return numLevelsStarted; }

    // Paints the region under the picture pixel when it has the colour and is
    // not painted yet; false (all outputs false) otherwise, and also when no
    // level is active or its parsed data is not loaded (evicted or still
    // loading). A pixel on no region (an outline) stands for the nearest
    // region within outlineRadius pixels (GetRegionNear). The first painted
    // region marks the level played ("LevelPlayed"); the last one completes
    // it ("LevelCompleted"), paying the hint and coins the first time only.
    bool TryColorRegion(int x, int y, int colorIndex, bool& levelCompleted, bool& hintAwarded, bool& coinsAwarded,
                        int outlineRadius = 0);
    // The first region of the active level, in file order, that holds the
    // pixel; nullptr when none does or no level data is loaded. Valid until
    // the level's data is released (read it within the frame). Looks only at
    // the regions of the pixel's cell in the level's hit grid, which is built
    // when the level's data arrives (or here, if it arrived unannounced).
    const Region* GetRegionAt(int x, int y) const;
    // GetRegionAt's region, or when the pixel has none the region nearest to
    // it within `radius` pixels (FindNearestRegion of the tap rule).
    const Region* GetRegionNear(int x, int y, int radius) const;
    // The same answer by walking every region in file order.
    static const Region* FindRegionInFileOrder(const LevelFileData& data, int x, int y);
    // Inside the region's bounds (inclusive) and strictly inside one of its
    // triangles; a point exactly on a triangle's edge line is outside it.
    static bool IsPixelInRegion(const Region& region, int pixelX, int pixelY);

    // The screen manager's switch notification: leaving "game" withdraws a
    // pending load of the active level and clears the active level.
    void OnSwitchingScreens(const std::string& fromScreen, const std::string& toScreen);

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

    // Played levels (id, record) in the order they were first painted (or loaded).
    const std::vector<PlayedLevel>& PlayedLevelSaveDatas() const { return playedLevelSaveDatas; }
    const LevelIdSet& UnlockedLevels() const { return unlockedLevels; }
    const LevelIdSet& AwardedLevels() const { return awardedLevels; }

    // The set's ids joined by ";" in enumeration order ("" for an empty set).
    static std::string SaveHashSetValues(const LevelIdSet& set);
    // Adds every ";"-separated piece of the text (an empty text adds one empty id).
    static void LoadHastSetValues(const std::string& text, LevelIdSet& set);

    void visitFields(engine::FieldVisitor& v) override;
    void awake() override;
    void start() override;

private:
    const PlayedLevel* FindPlayed(const std::string& levelId) const;
    void SendLevelEvent(const char* eventId, const std::shared_ptr<LevelData>& levelData);
    // Shows "connectInternet" and answers true when interstitials are due and
    // the device has no network.
    bool BlockedWithoutInternet();
    void ShowPopup(const std::string& popupId, std::vector<std::any> inData, Quillon::Popup::PopupClosed closed);
    void SubscribeToScreens();
    // The loading cache's unload announcements, for the active level's reload.
    void SubscribeToLoads();
    // StartLevel past its network check.
    void BeginLevel(const std::shared_ptr<LevelData>& levelData, bool willShowInterstitial);
    // The active level's record, put in the played map on its first paint.
    void MarkPlayed(const std::shared_ptr<LevelData>& levelData);
    // Builds the hit grid for the active level's data, or drops it when
    // there is none; nothing when it is already built for that data.
    void PrepareHitGrid() const;

    std::string catalog = "Data/ColoringCatalog";  // resource path of the catalog
    std::vector<CategoryData> categories;
    // Played levels in the order they were first painted (or loaded).
    std::vector<PlayedLevel> playedLevelSaveDatas;
    LevelIdSet unlockedLevels;
    LevelIdSet awardedLevels;

    std::vector<std::shared_ptr<LevelData>> allLevels;
    bool allLevelsBuilt = false;

    std::shared_ptr<LevelData> activeLevelData;
    bool isLevelLoading = false;
    // The active level's data arrived (so its absence later means it was unloaded).
    bool activeLevelLoaded = false;
    bool reloadingActiveLevel = false;
    int loadId = 0;
    std::int32_t numLevelsStarted = 0;
    platform::Subscription screenSwitchSub;
    platform::Subscription levelUnloadSub;
    // A cache of the active level's data, so lookups may (re)build it.
    mutable RegionHitGrid hitGrid;
};

}  // namespace coloring
