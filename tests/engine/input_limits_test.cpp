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

std::string nested(std::int64_t depth) {
    return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']');
}

TEST(JsonInputTest, NestingUpToTheLimitIsReadAndDeeperIsRefusedNamingIt) {
    const auto limit = engine::limits::kJsonDepth.value;
    std::string error;
    EXPECT_TRUE(engine::parseJsonInput(nested(limit), error)) << error;
    EXPECT_TRUE(engine::parseJsonInput(R"({"a": )" + nested(limit - 1) + "}", error)) << error;
    for (std::int64_t depth : {limit + 1, std::int64_t{100000}}) {
        error.clear();
        EXPECT_FALSE(engine::parseJsonInput(nested(depth), error)) << depth;
        EXPECT_NE(error.find("maxJsonDepth"), std::string::npos) << error;
    }
    EXPECT_FALSE(engine::parseJsonInput("{\"a\": [1,", error));
    EXPECT_NE(error.find("not valid JSON"), std::string::npos) << error;
}

TEST(InputLimitsTest, TheReadmeListsEveryLimit) {
    std::ifstream in(std::string(SC_SOURCE_DIR) + "/README.md");
    const std::string readme(std::istreambuf_iterator<char>(in), {});
    for (const auto& limit : engine::limits::kAllLimits)
        EXPECT_NE(readme.find("| `" + std::string(limit.name) + "` |"), std::string::npos) << limit.name;
}

}  // namespace
