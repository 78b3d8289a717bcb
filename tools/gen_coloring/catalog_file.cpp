/*
 * Turns the catalog's JSON text into checked structs and turns those structs into the app's JSON
 * and the picture file names. Parsing goes top down, from root to category to level, and the first
 * broken rule throws, so a caller gets a complete catalog or none. The helpers carry a text that
 * says where in the catalog they are, and it grows more exact as ids and names become known. The
 * path and JSON functions at the end check nothing themselves and rely on the words having passed
 * the parser.
 */
#include "catalog_file.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

namespace gen_coloring {

namespace {

using nlohmann::json;

[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw std::runtime_error(where + ": " + what);
}

// Dots, slashes, spaces and capitals all fail here, which is what lets ids and names be joined
// into paths unescaped. The limit is 64 characters.
bool isPlainWord(const std::string& s) {
    if (s.empty() || s.size() > 64) return false;
    for (char c : s) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    }
    return true;
}

// A relative path of plain words below the catalog folder.
bool isSafeSvgPath(const std::string& s) {
    // The leading slash is refused separately, and the extension is cut off before the split
    // because its dot would fail the plain word test.
    if (!s.ends_with(".svg") || s.starts_with('/')) return false;
    std::istringstream parts(s.substr(0, s.size() - 4));
    int count = 0;
    for (std::string part; std::getline(parts, part, '/');) {
        ++count;
        // A ".." part fails because of its dots and an empty part, as in "svg//cat.svg", because
        // of its length, so the path cannot leave the folder.
        if (!isPlainWord(part)) return false;
    }
    return count >= 1;
}

// Only the prefix and a non-empty rest are checked here; parseGeneratorId does the full split into
// kind and seed.
bool isGeneratorId(const std::string& s) { return s.starts_with("gen:") && s.size() > 4; }

int intField(const json& j, const char* key, int fallback, int lo, int hi, const std::string& where) {
    // A missing key yields the fallback as it is, without the range check, so callers must pass a
    // fallback that is valid.
    if (!j.contains(key)) return fallback;
    const json& v = j[key];
    if (!v.is_number_integer()) fail(where, std::string(key) + " must be an integer");
    const auto n = v.get<long long>();
    // The range is tested on the long long, before the cast, so a number too large for int is
    // reported rather than cut down.
    if (n < lo || n > hi)
        fail(where, std::string(key) + " must be in " + std::to_string(lo) + ".." + std::to_string(hi));
    return static_cast<int>(n);
}

// An empty string passes, so callers that need content must test for it themselves.
std::string textField(const json& j, const char* key, const std::string& where) {
    if (!j.contains(key) || !j[key].is_string()) fail(where, std::string("missing text field ") + key);
    return j[key].get<std::string>();
}

LevelEntry parseLevel(const json& j, const std::string& where) {
    if (!j.is_object()) fail(where, "a level must be an object");
    LevelEntry level;
    level.name = textField(j, "name", where);
    // The name is read first so that later messages can point at the level, as in "category
    // 'animals' level 'cat'".
    const std::string at = where + " '" + level.name + "'";
    if (!isPlainWord(level.name)) fail(at, "name must be a plain word of a-z, 0-9 and _");
    level.source = textField(j, "source", at);
    if (!isSafeSvgPath(level.source) && !isGeneratorId(level.source)) {
        fail(at, "source must be a relative .svg path of plain words or gen:<kind>:<seed>");
    }
    level.coinsToAward = intField(j, "coinsToAward", 0, 0, kMaxCoins, at);
    level.coinsToUnlock = intField(j, "coinsToUnlock", 0, 0, kMaxCoins, at);
    level.size = intField(j, "size", 1024, kMinWorkingSize, kMaxWorkingSize, at);
    if (j.contains("locked")) {
        if (!j["locked"].is_boolean()) fail(at, "locked must be true or false");
        level.locked = j["locked"].get<bool>();
    }
    // The lock and the price must agree: locked needs a price of at least 1, and unlocked needs
    // exactly 0, which is also what a level gets when it leaves both keys out.
    if (level.locked && level.coinsToUnlock <= 0) fail(at, "a locked level needs a price in coinsToUnlock");
    if (!level.locked && level.coinsToUnlock != 0) fail(at, "a free level has no coinsToUnlock");
    return level;
}

}  // namespace

ColoringCatalog parseColoringCatalog(std::string_view text, const std::filesystem::path& folder) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::exception& e) {
        // Rethrown through fail so that a syntax error reaches callers as the same exception type
        // as a broken rule.
        fail("catalog", e.what());
    }
    if (!root.is_object() || !root.contains("categories") || !root["categories"].is_array()) {
        fail("catalog", "expected an object with a categories array");
    }
    ColoringCatalog catalog;
    catalog.folder = folder;
    // Both sets live outside the loop, so a level name may not come back even in another category.
    std::set<std::string> categoryIds, levelNames;
    for (const json& c : root["categories"]) {
        if (!c.is_object()) fail("catalog", "a category must be an object");
        CategoryEntry category;
        category.id = textField(c, "id", "category");
        const std::string where = "category '" + category.id + "'";
        if (!isPlainWord(category.id)) fail(where, "id must be a plain word of a-z, 0-9 and _");
        if (!categoryIds.insert(category.id).second) fail(where, "listed twice");
        category.displayName = textField(c, "displayName", where);
        if (category.displayName.empty()) fail(where, "displayName is empty");
        if (!c.contains("levels") || !c["levels"].is_array() || c["levels"].empty()) fail(where, "has no levels");
        for (const json& l : c["levels"]) {
            LevelEntry level = parseLevel(l, where + " level");
            if (!levelNames.insert(level.name).second) fail(where, "level name '" + level.name + "' is used twice");
            category.levels.push_back(std::move(level));
        }
        catalog.categories.push_back(std::move(category));
    }
    if (catalog.categories.empty()) fail("catalog", "has no categories");
    return catalog;
}

ColoringCatalog readColoringCatalog(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    // SVG sources are resolved against the folder that holds the catalog, not the working
    // directory.
    return parseColoringCatalog(text.str(), file.parent_path());
}

std::string levelResourcePath(const CategoryEntry& category, const LevelEntry& level) {
    return "Levels/" + category.id + "/" + level.name;
}

std::string linesPictureName(const CategoryEntry& category, const LevelEntry& level) {
    return category.id + "/" + level.name + "_lines.png";
}

std::string colorsPictureName(const CategoryEntry& category, const LevelEntry& level) {
    return category.id + "/" + level.name + "_colors.png";
}

std::string appCatalogJson(const ColoringCatalog& catalog) {
    // Keys in the order a reader expects them, not sorted.
    using ordered = nlohmann::ordered_json;
    ordered categories = ordered::array();
    for (const auto& c : catalog.categories) {
        ordered levels = ordered::array();
        for (const auto& l : c.levels) {
            // A level's source and working size are left out, since they matter only for
            // rendering. The path is the level's identity in this record.
            levels.push_back(ordered{{"levelFile", levelResourcePath(c, l)},
                                     {"coinsToAward", l.coinsToAward},
                                     {"locked", l.locked},
                                     {"coinsToUnlock", l.coinsToUnlock}});
        }
        categories.push_back(ordered{{"displayName", c.displayName}, {"levels", std::move(levels)}});
    }
    return ordered{{"categories", std::move(categories)}}.dump(2) + "\n";
}

}  // namespace gen_coloring
