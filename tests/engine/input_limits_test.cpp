// The JSON nesting limit of files from outside, and the README's copy of the
// limits table.
#include "engine/input_limits.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/json_input.h"

namespace {

// Builds that many arrays inside each other, the innermost empty: 2 gives "[[]]". The depth must
// not be negative, as it is cast to an unsigned size.
std::string nested(std::int64_t depth) {
    return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonInputTest, NestingUpToTheLimitIsReadAndDeeperIsRefusedNamingIt) {
    const auto limit = engine::limits::kJsonDepth.value;
    std::string error;
    EXPECT_TRUE(engine::parseJsonInput(nested(limit), error)) << error;
    // An object counts as a level too: one object around limit - 1 arrays is exactly at the limit.
    EXPECT_TRUE(engine::parseJsonInput(R"({"a": )" + nested(limit - 1) + "}", error)) << error;
    for (std::int64_t depth : {limit + 1, std::int64_t{100000}}) {
        // Cleared each time so that the name found below comes from this parse and not from the
        // previous depth.
        error.clear();
        EXPECT_FALSE(engine::parseJsonInput(nested(depth), error)) << depth;
        EXPECT_NE(error.find("maxJsonDepth"), std::string::npos) << error;
    }
    EXPECT_FALSE(engine::parseJsonInput("{\"a\": [1,", error));
    EXPECT_NE(error.find("not valid JSON"), std::string::npos) << error;
}

TEST(JsonInputTest, AValueInAnErrorMessageIsDescribedInAFewWordsWhateverItsSize) {
    using nlohmann::json;
    const std::string longText(100000, 'x');
    json deep = json::array();
    // Each pass wraps the last value as [previous, 1], so the result is 201 levels deep while its
    // top level has just two items, which is all the description may mention.
    for (int i = 0; i < 200; ++i) deep = json::array({std::move(deep), 1});
    // Text is cut by bytes but not inside a character. The accented letter takes two bytes, so
    // with 39 more the string has 41; the cut keeps 40, that letter and 38 of the others.
    const struct {
        json value;
        std::string expected;
    } cases[] = {
        {json(12), "12"},
        {json(1.5), "1.5"},
        {json(nullptr), "null"},
        {json(true), "true"},
        {json("5"), "\"5\""},
        {json(longText), "\"" + std::string(40, 'x') + "\" (cut, 100000 bytes)"},
        {json("\xc3\xa9" + std::string(39, 'a')), "\"\xc3\xa9" + std::string(38, 'a') + "\" (cut, 41 bytes)"},
        {json::array({1, 2, 3}), "an array of 3 items"},
        {json::object({{"a", longText}}), "an object of 1 member"},
        {deep, "an array of 2 items"},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::describeJson(c.value), c.expected) << c.expected;
}

TEST(InputLimitsTest, TheReadmeListsEveryLimit) {
    std::ifstream in(std::string(SC_SOURCE_DIR) + "/README.md");
    const std::string readme(std::istreambuf_iterator<char>(in), {});
    // Searches for the whole table cell, so a mention in prose or a longer name that contains this
    // one does not count. An unreadable README gives an empty string and fails for every limit.
    for (const auto& limit : engine::limits::kAllLimits)
        EXPECT_NE(readme.find("| `" + std::string(limit.name) + "` |"), std::string::npos) << limit.name;
}

}  // namespace
