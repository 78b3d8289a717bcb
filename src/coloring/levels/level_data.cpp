/*
 * Answers questions about one level by combining three sources that are filled at different times:
 * the descriptor, the saved progress and the parsed level file. The descriptor is read on the
 * first call that needs it, and its id is the key with which the progress record is requested. The
 * level file is handed in from outside and may be taken away again, so the painting queries check
 * for it first. They then compare its regions with the painted ids in the progress record.
 */
#include "coloring/levels/level_data.h"

#include <limits>
#include <string_view>
#include <vector>

#include "coloring/game_manager.h"
#include "engine/assets.h"
#include "engine/log.h"
#include "engine/runtime.h"

namespace coloring {
namespace {

// The result has at least one part, since even an empty text gives one empty string;
// ParseLevelFile relies on this when it takes parts[0]. A line feed at the end adds an empty part:
// "a\nb\n" gives "a", "b" and "".
std::vector<std::string> splitAtLineFeeds(std::string_view text) {
    std::vector<std::string> parts;
    while (true) {
        const auto lf = text.find('\n');
        parts.emplace_back(text.substr(0, lf));
        if (lf == std::string_view::npos) return parts;
        text.remove_prefix(lf + 1);
    }
}

// The descriptor's text, read without keeping it in the resource cache.
std::string readDescriptor(const std::string& path) {
    auto* rt = engine::Runtime::currentOrNull();
    if (!rt) return {};
    auto asset = rt->resources().load<engine::TextAsset>(path);
    if (!asset) return {};
    // Moving empties the asset's own text, so the asset is unloaded straight afterwards.
    std::string text = std::move(asset->text);
    rt->resources().unload(asset);
    return text;
}

}  // namespace

void LevelData::ParseLevelFile() {
    if (levelFileParsed) return;
    // Set before reading, so a failed read is not tried again: the level stays unloadable for the
    // life of this object.
    levelFileParsed = true;
    const std::vector<std::string> parts = splitAtLineFeeds(readDescriptor(levelFile));
    if (parts.size() != 2) engine::log::error("{}", levelFile);
    // Taken before the check for a second line, so a one-line descriptor still gives an id
    // although the level cannot be loaded.
    id = parts[0];
    if (parts.size() < 2) {
        engine::log::error(
            "[LevelData] Level file {} has no resources path on a second line; the level cannot be "
            "loaded.",
            levelFile);
        return;
    }
    resourcesPath = parts[1];
    loadable = true;
}

const std::string& LevelData::Id() {
    ParseLevelFile();
    return id;
}

const std::string& LevelData::ResourcesPath() {
    ParseLevelFile();
    return resourcesPath;
}

bool LevelData::IsLoadable() {
    ParseLevelFile();
    return loadable;
}

// The lookup goes through Id(), so the first call may also read the descriptor.
std::shared_ptr<LevelSaveData> LevelData::LevelSaveData() {
    if (levelSaveData) return levelSaveData;
    GameManager* game = GameManager::Instance();
    // The namespace is needed because inside the class the plain name means this method. As the
    // record is not kept, two such calls return two unrelated objects.
    if (!game) return std::make_shared<coloring::LevelSaveData>();
    levelSaveData = game->GetLevelSaveData(Id());
    return levelSaveData;
}

void LevelData::LevelFileData(std::shared_ptr<const coloring::LevelFileData> data) {
    // An empty pointer takes the file away; the progress record is left as it is.
    levelFileData = std::move(data);
    // Without a game manager there is no saved progress to correct.
    if (!levelFileData || (!levelSaveData && !GameManager::Exists())) return;
    const std::size_t regionCount = levelFileData->regions.size();
    if (const std::size_t dropped = LevelSaveData()->DropRegionsOutside(regionCount))
        engine::log::warning(
            "[LevelData] Level {}: {} saved region id(s) that its level file does not have ({} regions) were "
            "dropped from its progress.",
            Id(), dropped, regionCount);
}

bool LevelData::IsColorComplete(int colorIndex) {
    if (!levelFileData) {
        // Evicted while on screen: the active level loads again (nothing when it already does).
        if (GameManager* game = GameManager::Instance()) game->ReloadActiveLevel();
        return true;
    }
    // A colour index names a palette entry, so the palette is its bound.
    const auto colorCount = levelFileData->colors.size();
    // The negative test comes first, because -1 cast to size_t would become a huge number.
    if (colorIndex < 0 || static_cast<std::size_t>(colorIndex) >= colorCount) {
        engine::log::error(
            "[LevelData] IsColorComplete | Given colorIndex ({}) is out of bounds for the colors list "
            "of size {}.",
            colorIndex, colorCount);
        return false;
    }
    // Fetched once for the whole loop, so each region is checked against the same record.
    const auto progress = LevelSaveData();
    for (const Region& region : levelFileData->regions)
        if (region.colorIndex == colorIndex && !progress->coloredRegions.contains(region.id)) return false;
    // A palette colour that no region uses also counts as complete.
    return true;
}

bool LevelData::AllRegionsColored() {
    if (!levelFileData) {
        engine::log::error("[LevelData] AllRegionsColored | LevelFileData has not been loaded.");
        return false;
    }
    const auto progress = LevelSaveData();
    // Regions with a negative colour index cannot be painted, so they must not hold back
    // completion.
    for (const Region& region : levelFileData->regions)
        if (region.colorIndex >= 0 && !progress->coloredRegions.contains(region.id)) return false;
    return true;
}

int LevelData::GetSmallestUncoloredRegion(int colorIndex) {
    if (!levelFileData) {
        engine::log::error("[LevelData] GetRandomUncoloredRegion | LevelFileData has not been loaded.");
        return -1;
    }
    const auto colorCount = levelFileData->colors.size();
    if (colorIndex < 0 || static_cast<std::size_t>(colorIndex) >= colorCount) {
        engine::log::error(
            "[LevelData] GetRandomUncoloredRegion | Given colorRegionIndex ({}) is out of bounds for "
            "the colorRegions list of size {}.",
            colorIndex, colorCount);
        return -1;
    }
    const auto progress = LevelSaveData();
    int smallest = -1;
    std::int32_t smallestSize = std::numeric_limits<std::int32_t>::max();
    for (std::size_t i = 0; i < levelFileData->regions.size(); ++i) {
        const Region& region = levelFileData->regions[i];
        // Leaves the regions of this colour that are still unpainted.
        if (region.colorIndex != colorIndex || progress->coloredRegions.contains(region.id)) continue;
        // The first candidate always counts, even one of the largest size.
        if (smallest < 0 || region.numberSize < smallestSize) {
            smallestSize = region.numberSize;
            smallest = static_cast<int>(i);
        }
    }
    // Still -1 when the colour has no unpainted region left.
    return smallest;
}

}  // namespace coloring
