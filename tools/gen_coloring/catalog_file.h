// The coloring book's authored catalog (resources/coloring/catalog.json): the
// categories in order, each with its pictures, where every picture comes from
// and what it costs or awards.
//
//   ColoringCatalog c = readColoringCatalog("resources/coloring/catalog.json");  // throws on a bad file
//   std::string app = appCatalogJson(c);   // the record the app reads as Data/ColoringCatalog
//
// Category ids and level names become file names, so they are plain
// lower-case words ([a-z0-9_]); an SVG source is a relative path below the
// catalog's folder that cannot climb out of it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace gen_coloring {

struct LevelEntry {
    std::string name;    // unique in the whole catalog
    std::string source;  // "svg/<category>/<name>.svg" or "gen:<kind>:<seed>"
    int coinsToAward = 0;
    bool locked = false;
    int coinsToUnlock = 0;
    int size = 1024;  // longest side of the working pictures, in pixels

    bool isSvg() const { return source.ends_with(".svg"); }
};

struct CategoryEntry {
    std::string id;
    std::string displayName;
    std::vector<LevelEntry> levels;
};

struct ColoringCatalog {
    std::filesystem::path folder;  // SVG sources are relative to it
    std::vector<CategoryEntry> categories;
};

inline constexpr int kMinWorkingSize = 256;
inline constexpr int kMaxWorkingSize = 2048;
inline constexpr int kMaxCoins = 100000;

// Throws std::runtime_error naming the first fault found.
ColoringCatalog parseColoringCatalog(std::string_view json, const std::filesystem::path& folder);
ColoringCatalog readColoringCatalog(const std::filesystem::path& file);

// Resource path of a level's descriptor below the content folder.
std::string levelResourcePath(const CategoryEntry& category, const LevelEntry& level);
// Folder of a level's working pictures, relative to the sources folder, and their names.
std::string linesPictureName(const CategoryEntry& category, const LevelEntry& level);
std::string colorsPictureName(const CategoryEntry& category, const LevelEntry& level);

std::string appCatalogJson(const ColoringCatalog& catalog);

}  // namespace gen_coloring
