/*
 * Checks that level data turned into bytes has the expected layout and comes back unchanged
 * through the reader, and that writing it to disk either succeeds completely or reports an error.
 * The layout test compares with hand-built bytes, because a round trip alone would not notice a
 * mistake that writer and reader share.
 */
#include "coloring/level_format/level_file_writer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "coloring/level_bytes.h"
#include "coloring/level_format/level_file_output.h"
#include "coloring/level_format/level_file_reader.h"
#include "engine/files.h"

namespace {

using coloring::LevelFileData;

// Values are chosen to survive the trip exactly: colours are whole 255ths with alpha 1, and point
// coordinates are binary fractions. The ids must equal the positions in the list, since the reader
// numbers regions by order.
LevelFileData sample() {
    LevelFileData d;
    d.imageWidth = 640;
    d.imageHeight = 480;
    for (int c : {0, 1, 127, 128, 254, 255}) d.colors.push_back({c / 255.f, (255 - c) / 255.f, (c / 2) / 255.f, 1});
    coloring::Region a;
    a.colorIndex = 5;
    a.bounds = {3, 10, 26, 41};
    a.numberX = 7;
    a.numberY = 30;
    a.numberSize = 12;
    a.points = {{0, 0}, {23.5f, 0}, {23.5f, 31.25f}, {-0.125f, 31}};
    a.triangles = {0, 1, 2, 0, 2, 3};
    coloring::Region b;
    b.id = 1;
    b.colorIndex = -1;
    b.bounds = {100, 200, 100, 200};  // one pixel
    coloring::Region c = a;
    c.id = 2;
    c.colorIndex = 0;
    d.regions = {a, b, c};
    return d;
}

TEST(LevelFileWriter, RoundTripsDataAndBytes) {
    const LevelFileData data = sample();
    const auto bytes = coloring::levelFileBytes(data);
    LevelFileData back;
    std::string error;
    ASSERT_TRUE(coloring::parseLevelFile(bytes, back, error)) << error;
    EXPECT_EQ(back, data);
    EXPECT_EQ(coloring::levelFileBytes(back), bytes);
}

TEST(LevelFileWriter, WritesTheFileLayout) {
    LevelFileData d;
    d.imageWidth = 9;
    d.imageHeight = 7;
    // 0.5 x 255 is 127.5, which rounds up to the 128 expected below.
    d.colors = {{1.f, 0.5f, 0.f, 1.f}};
    coloring::Region r;
    r.bounds = {2, 3, 4, 6};  // x 2, y 3, width 3, height 4
    r.numberX = 3;
    r.numberY = 4;
    r.numberSize = 2;
    r.points = {{0, 0}, {2, 0}, {0, 3}};
    r.triangles = {0, 1, 2};
    d.regions = {r};
    coloringtest::LevelBytes expected;
    expected.header(9, 7).colors({{255, 128, 0}}).i32(1);
    expected.region(0, 2, 3, 3, 4, {{0, 0}, {2, 0}, {0, 3}}, {0, 1, 2}, 3, 4, 2);
    EXPECT_EQ(coloring::levelFileBytes(d), expected.bytes);
}

// 0.499 x 255 is about 127.2 and gives 127. NaN needs a defined result of 0, because converting it
// to an integer directly is undefined behaviour in C++.
TEST(LevelFileWriter, ColourComponentsRoundAndClamp) {
    const std::pair<float, int> cases[] = {{0.f, 0},      {1.f, 255},           {0.5f, 128},
                                           {0.499f, 127}, {100.f / 255.f, 100}, {-0.2f, 0},
                                           {1.7f, 255},   {std::nanf(""), 0}};
    for (auto [in, out] : cases) EXPECT_EQ(coloring::colorComponentToByte(in), out) << in;
}

TEST(LevelFileOutput, WritesAtomicallyAndReportsFailure) {
    const auto dir = std::filesystem::temp_directory_path() / ("sc_level_out_" + std::to_string(::getpid()));
    // A failed ASSERT returns before the cleanup at the end, so leftovers under the same process
    // id are cleared first.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The "levels" folder does not exist yet, so the writer has to create it.
    const auto file = dir / "levels" / "a.level";
    std::string error;
    ASSERT_TRUE(coloring::writeLevelFile(file, sample(), error)) << error;
    EXPECT_EQ(engine::files::readBytes(file), coloring::levelFileBytes(sample()));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1) << "a temporary was left";

    // A folder in the way of the file: an error, and the folder stays.
    const auto blocked = dir / "blocked";
    // The inner folder keeps "blocked" from being empty, so it could not be replaced without
    // losing something.
    std::filesystem::create_directories(blocked / "inside");
    EXPECT_FALSE(coloring::writeLevelFile(blocked, sample(), error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(std::filesystem::is_directory(blocked / "inside"));
    std::filesystem::remove_all(dir);
}

}  // namespace
