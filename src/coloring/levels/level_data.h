// LevelData: one picture of the coloring book. The catalog gives the first
// four fields; the rest is run-time state: the descriptor's id and resources
// path (read on first use), the cached progress record and, while the level
// is loaded, the parsed level file.
//
//   auto level = std::make_shared<coloring::LevelData>();
//   level->levelFile = "Levels/animals/cat";   // descriptor: "cat\nLevels/animals/cat_level"
//   level->Id();                               // "cat"; the key of all saved progress
//   level->ResourcesPath();                    // the level file is at ResourcesPath() + "_bytes"
//   if (level->LevelFileData()) level->IsColorComplete(2);
//
// A descriptor is two lines split at line feeds only (nothing is trimmed). A
// descriptor with more parts logs its resource name as an error and uses the
// first two; one without a second line (or that cannot be read) logs an
// error and leaves the level unloadable: its loads fail, it keeps no path.
//
// Main thread only. Levels are shared (std::shared_ptr) between the catalog,
// the loading cache, the game manager and events.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "coloring/level_format/level_file_data.h"
#include "coloring/levels/level_save_data.h"

namespace coloring {

class LevelData {
public:
    // Resource path of the level descriptor (a text resource).
    std::string levelFile;
    // Coins granted the first time the level is completed; 0 grants none.
    std::int32_t coinsToAward = 0;
    // The level must be unlocked with coins before it can be played.
    bool locked = false;
    std::int32_t coinsToUnlock = 0;

    // Reads the descriptor; later calls do nothing.
    void ParseLevelFile();
    const std::string& Id();
    const std::string& ResourcesPath();
    // False when the descriptor gave no resources path (its loads fail).
    bool IsLoadable();

    // The level's progress record, asked of the game manager once and then
    // kept, so that the level and the game manager share one object. Without
    // a game manager a fresh record is returned and not kept.
    std::shared_ptr<coloring::LevelSaveData> LevelSaveData();

    // The parsed level file; empty while the level is not loaded.
    const std::shared_ptr<const coloring::LevelFileData>& LevelFileData() const { return levelFileData; }
    // Given a file, the level's saved progress loses the region ids the file
    // does not have (a save of another version of the level, or a damaged
    // one), with one warning, so that they are not saved again.
    void LevelFileData(std::shared_ptr<const coloring::LevelFileData> data);

    // Whether every region of the colour is painted. When the level's data is
    // not loaded (it was evicted while on screen) the game manager's active
    // level is loaded again (GameManager::ReloadActiveLevel) and the answer
    // is true.
    bool IsColorComplete(int colorIndex);
    // Whether every colourable region (colour index >= 0) is painted.
    bool AllRegionsColored();
    // The id of the unpainted region of the colour with the smallest number
    // size (the earliest on ties), or -1.
    int GetSmallestUncoloredRegion(int colorIndex);

private:
    bool levelFileParsed = false;
    bool loadable = false;
    std::string id;
    std::string resourcesPath;
    std::shared_ptr<coloring::LevelSaveData> levelSaveData;
    std::shared_ptr<const coloring::LevelFileData> levelFileData;
};

}  // namespace coloring
