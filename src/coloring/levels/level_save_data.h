// LevelSaveData: the progress of one picture, which regions are painted (in
// painting order) and whether it is finished. One object per level, shared
// by the level record's cache and the game manager's map of played levels.
//
//   Quillon::SaveMap json = record.ToJson();   // {"colored_regions":"12;3;40","is_completed":false}
//   record.FromJson(section["data"]);
#pragma once
#include <cstddef>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

#include "coloring/levels/insertion_ordered_set.h"
#include "framework/save/save_value.h"

namespace coloring {

struct LevelSaveData {
    InsertionOrderedSet<std::int32_t> coloredRegions;  // region ids
    bool isCompleted = false;
    bool isUnlocked = false;  // mirrors the game manager's unlocked set; never saved here

    // "colored_regions" (ids joined by ";") and "is_completed", in that order.
    Quillon::SaveMap ToJson() const;
    // Adds the ids of "colored_regions" and reads "is_completed". Pieces that
    // are not 32-bit decimal numbers are skipped; a missing or mistyped value
    // leaves the field as it is.
    void FromJson(const nlohmann::json& json);
    // Removes the ids outside 0..regionCount-1 (a level file's region ids),
    // keeping the others in their order; the number removed.
    std::size_t DropRegionsOutside(std::size_t regionCount);
};

}  // namespace coloring
