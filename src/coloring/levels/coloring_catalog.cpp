/*
 * Turns the catalog's JSON into categories that point at shared level records, stopping at the
 * first fault. Small readers each fetch one field of an object, check its type and throw a
 * CatalogError naming the place. parseColoringCatalog catches it, so its caller gets an error text
 * and an empty list. The place grows as the loops descend, for example
 * "categories[0].levels[2].coinsToAward". loadColoringCatalog puts resource handling and logging
 * around the same parser.
 */
#include "coloring/levels/coloring_catalog.h"

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "coloring/levels/level_data.h"
#include "engine/assets.h"
#include "engine/json_input.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace coloring {
namespace {

using Json = nlohmann::json;

// Not derived from std::exception, so parseColoringCatalog needs a catch clause of its own for it.
struct CatalogError {
    std::string message;
};

[[noreturn]] void fail(const std::string& where, const std::string& what) { throw CatalogError{where + ": " + what}; }

// The pointer refers into the document and is good only while that document lives. A key present
// with a JSON null gives a non-null pointer, so the typed readers reject it instead of using their
// default.
const Json* member(const Json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

const Json& array(const Json& object, const char* key, const std::string& where) {
    const Json* value = member(object, key);
    if (!value) fail(where, std::string("\"") + key + "\" is missing");
    if (!value->is_array()) fail(where + "." + key, "expected an array, got " + engine::describeJson(*value));
    return *value;
}

std::string text(const Json& object, const char* key, const std::string& where, bool required) {
    const Json* value = member(object, key);
    if (!value) {
        if (required) fail(where, std::string("\"") + key + "\" is missing");
        return {};
    }
    if (!value->is_string()) fail(where + "." + key, "expected a text, got " + engine::describeJson(*value));
    return value->get<std::string>();
}

// A coin amount: a whole number from 0 to the int32 maximum.
std::int32_t coins(const Json& object, const char* key, const std::string& where) {
    const Json* value = member(object, key);
    if (!value) return 0;
    constexpr std::int64_t kMost = std::numeric_limits<std::int32_t>::max();
    // A number written as 5.0 is stored as floating point, so it fails here although its value is
    // whole.
    if (value->is_number_integer()) {
        // The two integer kinds are compared in their own types, because a large unsigned value
        // read as int64 could turn negative and slip past the upper bound. 3000000000 is above
        // 2147483647 and reaches the error below; -1 fails the signed test.
        const bool inRange = value->is_number_unsigned()
                                 ? value->get<std::uint64_t>() <= static_cast<std::uint64_t>(kMost)
                                 : value->get<std::int64_t>() >= 0 && value->get<std::int64_t>() <= kMost;
        if (inRange) return value->get<std::int32_t>();
    }
    fail(where + "." + key, "expected a whole number from 0 to 2147483647, got " + engine::describeJson(*value));
}

bool flag(const Json& object, const char* key, const std::string& where) {
    const Json* value = member(object, key);
    if (!value) return false;
    if (!value->is_boolean()) fail(where + "." + key, "expected true or false, got " + engine::describeJson(*value));
    return value->get<bool>();
}

}  // namespace

std::vector<CategoryData> parseColoringCatalog(std::string_view json, std::string& error) {
    error.clear();
    try {
        std::string parseError;
        const std::optional<Json> parsed = engine::parseJsonInput(json, parseError);
        if (!parsed) fail("catalog", parseError);
        const Json& root = *parsed;
        if (!root.is_object()) fail("catalog", "expected an object, got " + engine::describeJson(root));
        // Filled locally and returned only at the end, so a fault in a late entry also discards
        // the categories already built.
        std::vector<CategoryData> categories;
        // Lives outside the category loop, so a file named in two different categories shares one
        // record too.
        std::map<std::string, std::shared_ptr<LevelData>> byFile;
        const Json& list = array(root, "categories", "catalog");
        for (std::size_t c = 0; c < list.size(); ++c) {
            const std::string where = "categories[" + std::to_string(c) + "]";
            const Json& entry = list[c];
            if (!entry.is_object()) fail(where, "expected an object, got " + engine::describeJson(entry));
            CategoryData category;
            category.displayName = text(entry, "displayName", where, false);
            const Json& levels = array(entry, "levels", where);
            for (std::size_t l = 0; l < levels.size(); ++l) {
                const std::string at = where + ".levels[" + std::to_string(l) + "]";
                const Json& item = levels[l];
                if (!item.is_object()) fail(at, "expected an object, got " + engine::describeJson(item));
                const std::string file = text(item, "levelFile", at, true);
                if (file.empty()) fail(at + ".levelFile", "is empty");
                // Built and checked for a repeated file as well, so a bad field in the repeat
                // still fails the whole catalog.
                auto level = std::make_shared<LevelData>();
                level->levelFile = file;
                level->coinsToAward = coins(item, "coinsToAward", at);
                level->locked = flag(item, "locked", at);
                level->coinsToUnlock = coins(item, "coinsToUnlock", at);
                // The first entry of a level file is its record; later ones share it.
                auto [it, added] = byFile.emplace(file, level);
                // For a repeated file, emplace keeps the stored record and the new one is dropped
                // with its values. If the first entry awards 5 coins and a later one 10, both
                // places show 5.
                category.levels.push_back(it->second);
            }
            categories.push_back(std::move(category));
        }
        return categories;
    } catch (const CatalogError& e) {
        error = e.message;
    } catch (const Json::exception& e) {
        error = std::string("not valid JSON: ") + e.what();
    }
    return {};
}

std::vector<CategoryData> loadColoringCatalog(engine::Resources& resources, const std::string& path) {
    auto asset = resources.load<engine::TextAsset>(path);
    if (!asset) {
        engine::log::error("[GameManager] The coloring catalog {} could not be read; the library is empty.", path);
        return {};
    }
    // Copied out before the unload, so parsing does not depend on the asset.
    std::string json = asset->text;
    resources.unload(asset);
    std::string error;
    auto categories = parseColoringCatalog(json, error);
    // The error text, not the empty list, marks a failure: {"categories": []} is valid and gives
    // no categories either.
    if (!error.empty())
        engine::log::error("[GameManager] The coloring catalog {} is not valid ({}); the library is empty.", path,
                           error);
    return categories;
}

}  // namespace coloring
