// The coloring book's catalog: its categories and their levels, authored as
// the JSON resource "Data/ColoringCatalog":
//
//   {"categories": [{"displayName": "Animals", "levels": [
//       {"levelFile": "Levels/animals/cat", "coinsToAward": 0, "locked": false, "coinsToUnlock": 0}]}]}
//
// "levelFile" (required) is the level descriptor's resource path; the other
// level fields may be left out (0, false, 0). A level file named twice gives
// one shared level record, so its progress is one object wherever it shows.
//
//   std::string error;
//   auto categories = coloring::parseColoringCatalog(text, error);   // empty with `error` when bad
//   auto categories = coloring::loadColoringCatalog(rt.resources());  // the resource; logs what is wrong
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "coloring/levels/category_data.h"

namespace engine {
class Resources;
}

namespace coloring {

inline constexpr const char* kColoringCatalogResource = "Data/ColoringCatalog";

// The categories, or none and an error naming the entry and field at fault.
std::vector<CategoryData> parseColoringCatalog(std::string_view json, std::string& error);
// Reads the catalog resource; an unreadable or bad one is logged and gives no categories.
std::vector<CategoryData> loadColoringCatalog(engine::Resources& resources,
                                              const std::string& path = kColoringCatalogResource);

}  // namespace coloring
