// The catalog resource: categories and levels, and what a bad catalog gives.
#include "coloring/levels/coloring_catalog.h"

#include <gtest/gtest.h>

#include "coloring/coloring_fixture.h"
#include "coloring/levels/level_data.h"

using coloring::parseColoringCatalog;
using engine::log::Level;

namespace {

// Feeds JSON text to parseColoringCatalog and checks both outcomes: a good text gives the
// categories and an empty error, a bad one gives an empty result and an error that names the
// faulty place. The bad texts sit in tables whose rows hold a fragment the error must contain, so
// the rest of the wording may change freely. The last test goes the longer way, from a written
// catalog resource through loading the game to the game manager's category list and its log.
TEST(ColoringCatalog, ReadsCategoriesAndLevelsInAuthoredOrder) {
    std::string error;
    const auto categories = parseColoringCatalog(R"({"categories": [
        {"displayName": "Animals", "levels": [
            {"levelFile": "Levels/animals/cat", "coinsToAward": 5, "locked": true, "coinsToUnlock": 40},
            {"levelFile": "Levels/animals/dog"}]},
        {"displayName": "Favourites", "levels": [{"levelFile": "Levels/animals/cat"}]},
        {"displayName": "Empty", "levels": []}]})",
                                                 error);
    // The asserts on the error and the sizes come before the indexing, which would read past the
    // end of a shorter result.
    ASSERT_EQ(error, "");
    ASSERT_EQ(categories.size(), 3u);
    EXPECT_EQ(categories[0].displayName, "Animals");
    ASSERT_EQ(categories[0].levels.size(), 2u);
    const auto& cat = *categories[0].levels[0];
    EXPECT_EQ(cat.levelFile, "Levels/animals/cat");
    EXPECT_EQ(cat.coinsToAward, 5);
    EXPECT_TRUE(cat.locked);
    EXPECT_EQ(cat.coinsToUnlock, 40);
    const auto& dog = *categories[0].levels[1];
    // The second entry names nothing but its file, so this pins the defaults: no coins and not
    // locked.
    EXPECT_EQ(dog.coinsToAward, 0);
    EXPECT_FALSE(dog.locked);
    // Compares pointers, not contents. The entry under Favourites gives no coins and no lock, yet
    // must yield the very object made for Animals, so progress kept on it shows in both
    // categories.
    EXPECT_EQ(categories[1].levels[0], categories[0].levels[0]) << "one record per level file";
    EXPECT_TRUE(categories[2].levels.empty());
}

TEST(ColoringCatalog, BadCatalogGivesAnErrorAndNoCategories) {
    struct Case {
        const char* json;
        const char* where;  // part of the error
    };
    // The rows go from broken text through wrong types and missing keys to values out of range.
    // 3000000000 is above 2147483647, the largest 32-bit signed int, so it must be refused and not
    // wrapped.
    const Case cases[] = {
        {"{\"categories\": [", "not valid JSON"},
        {"[]", "catalog"},
        {"{}", "\"categories\" is missing"},
        {R"({"categories": {}})", "categories"},
        {R"({"categories": [3]})", "categories[0]"},
        {R"({"categories": [{"displayName": 1, "levels": []}]})", "categories[0].displayName"},
        {R"({"categories": [{"displayName": "A"}]})", "\"levels\" is missing"},
        {R"({"categories": [{"levels": [{"coinsToAward": 1}]}]})", "\"levelFile\" is missing"},
        {R"({"categories": [{"levels": [{"levelFile": ""}]}]})", "levels[0].levelFile"},
        {R"({"categories": [{"levels": [{"levelFile": "a", "coinsToUnlock": -5}]}]})", "levels[0].coinsToUnlock"},
        {R"({"categories": [{"levels": [{"levelFile": "a", "coinsToAward": 3000000000}]}]})", "coinsToAward"},
        {R"({"categories": [{"levels": [{"levelFile": "a", "coinsToAward": 1.5}]}]})", "coinsToAward"},
        {R"({"categories": [{"levels": [{"levelFile": "a", "locked": 1}]}]})", "levels[0].locked"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_TRUE(parseColoringCatalog(c.json, error).empty()) << c.json;
        EXPECT_NE(error.find(c.where), std::string::npos) << c.json << " gave: " << error;
    }
}

TEST(ColoringCatalog, AHugeOrDeepCatalogGivesAShortErrorInsteadOfACrash) {
    const std::string big(1 << 20, 'x');
    // Puts the nesting under "levels", so the depth limit has to hold inside a well-formed catalog
    // too, not just for the outermost value.
    std::string deepLevels = R"({"categories": [{"levels": )";
    deepLevels += std::string(1000000, '[') + std::string(1000000, ']') + "}]}";
    struct Case {
        const char* what;
        std::string json;
        const char* where;
    };
    // 1 << 20 is 1048576, the byte count the cut text must report. The last row nests about 200
    // arrays and still expects the type error, so that depth has to stay within the limit.
    const Case cases[] = {
        {"a million nested arrays as the whole catalog", std::string(1000000, '[') + std::string(1000000, ']'),
         "maxJsonDepth"},
        {"a million nested arrays as one category's levels", deepLevels, "maxJsonDepth"},
        {"a catalog that is not an object", "[\"" + big + "\"]", "got an array of 1 item"},
        {"categories as a long text", R"({"categories": ")" + big + "\"}", "(cut, 1048576 bytes)"},
        {"a level that is not an object",
         R"({"categories": [{"levels": [[)" + std::string(200, '[') + std::string(200, ']') + "]]}]}",
         "levels[0]: expected an object, got an array of 1 item"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_TRUE(parseColoringCatalog(c.json, error).empty()) << c.what;
        EXPECT_NE(error.find(c.where), std::string::npos) << c.what << " gave: " << error.substr(0, 300);
        // Keeps the error from quoting its input: a message that repeated the megabyte of text
        // would break this bound.
        EXPECT_LT(error.size(), 300u) << c.what;
    }
}

class CatalogResourceTest : public coloringtest::ColoringTest {};

TEST_F(CatalogResourceTest, GameManagerReadsTheCatalogResourceAndSurvivesABadOne) {
    writeResource("Data/ColoringCatalog.json",
                  R"({"categories": [{"displayName": "Animals", "levels": [{"levelFile": "Levels/cat"}]}]})");
    loadColoring();
    ASSERT_EQ(game->Categories().size(), 1u);
    EXPECT_EQ(game->Categories()[0].levels[0]->levelFile, "Levels/cat");

    // The bad text replaces the good one under the same name, and the restart makes the game read
    // it anew. The list must then be empty, with nothing left of Animals.
    writeResource("Data/ColoringCatalog.json", R"({"categories": [{"displayName": "Animals"}]})");
    restart();
    loadColoring(true);
    EXPECT_TRUE(game->Categories().empty());
    EXPECT_EQ(count(Level::Error, "[GameManager] The coloring catalog Data/ColoringCatalog is not valid"), 1);
}

}  // namespace
