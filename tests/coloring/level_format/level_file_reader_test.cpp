/*
 * Checks the level file parser against bytes laid out by hand with LevelBytes, covering both files
 * that must parse and files that must be refused. The valid cases compare parsed fields, bounds
 * and offsets with known values. The damaged cases come from one table, and each must fail with a
 * message that names the field and, in many cases, the byte where it starts. The table's expected
 * offsets are sums of field sizes, so a change to the record layout has to be carried into the
 * constants and the cut sizes too. The last tests cover the throwing interface and the stop
 * callback.
 */
#include "coloring/level_format/level_file_reader.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "coloring/allocation_probe.h"
#include "coloring/level_bytes.h"
#include "coloring/level_format/level_format_error.h"

namespace {

using coloring::LevelFileData;
using coloring::LevelFileReader;
using coloring::LevelFormatError;
using coloring::parseLevelFile;
using coloringtest::LevelBytes;

// 40 x 30, two colours, a red square and an uncolourable triangle.
LevelBytes twoRegions() {
    // The triangle's bounds are the pixels its points touch: x runs from 0 to 4.5, so pixels 0 to
    // 4 give width 5, and y runs to 5.25, so pixels 0 to 5 give height 6. Points are relative to
    // the region's x and y, while the label position is in picture coordinates.
    LevelBytes b;
    b.header(40, 30).colors({{255, 0, 0}, {0, 128, 255}});
    b.i32(2);
    b.square(0, 2, 3, 4);
    b.region(-1, 10, 12, 5, 6, {{0, 0}, {4.5f, 0}, {0, 5.25f}}, {0, 1, 2}, 11, 13, 3);
    return b;
}
// Size 8, colour count 4, two colours of 12 bytes each and region count 4 put region 0 at byte 40.
// A square takes 96 bytes, so region 1 starts at byte 136 and the whole file is 212 bytes long.
constexpr std::size_t kRegion0At = 8 + 4 + 24 + 4;
constexpr std::size_t kRegionSize = 40 + 4 * 8 + 6 * 4;  // a square: eight fields, two counts, its lists
constexpr std::size_t kRegion1At = kRegion0At + kRegionSize;

// The file stores a width and a height, but RegionBounds holds inclusive edges: x 2 with width 4
// gives a right edge of 2 + 4 - 1 = 5. Region ids are not in the file; they follow from the order
// of the records.
TEST(LevelFileReader, ParsesEveryField) {
    const LevelBytes b = twoRegions();
    LevelFileData d;
    std::string error;
    ASSERT_TRUE(parseLevelFile(b.bytes, d, error)) << error;

    EXPECT_EQ(d.imageWidth, 40);
    EXPECT_EQ(d.imageHeight, 30);
    ASSERT_EQ(d.colors.size(), 2u);
    // Components are stored as integers from 0 to 255 and divided by 255. Alpha is not stored and
    // comes out as 1.
    EXPECT_EQ(d.colors[0], (coloring::LevelColor{1.f, 0.f, 0.f, 1.f}));
    EXPECT_EQ(d.colors[1], (coloring::LevelColor{0.f, 128.f / 255.f, 1.f, 1.f}));

    ASSERT_EQ(d.regions.size(), 2u);
    const auto& square = d.regions[0];
    EXPECT_EQ(square.id, 0);
    EXPECT_EQ(square.colorIndex, 0);
    EXPECT_EQ(square.bounds, coloring::RegionBounds(2, 3, 5, 6));
    EXPECT_EQ(square.bounds.Width(), 4);
    EXPECT_EQ(square.triangles, (std::vector<std::int32_t>{0, 1, 2, 0, 2, 3}));

    const auto& tri = d.regions[1];
    EXPECT_EQ(tri.id, 1);
    EXPECT_EQ(tri.colorIndex, -1);  // never coloured, but allowed
    EXPECT_EQ(tri.bounds, coloring::RegionBounds(10, 12, 14, 17));
    EXPECT_EQ(tri.numberX, 11);
    EXPECT_EQ(tri.numberY, 13);
    EXPECT_EQ(tri.numberSize, 3);
    EXPECT_EQ(tri.points, (std::vector<coloring::LevelPoint>{{0, 0}, {4.5f, 0}, {0, 5.25f}}));
    EXPECT_EQ(tri.triangles, (std::vector<std::int32_t>{0, 1, 2}));
}

// Mixing ints and a float shows that each read moves the offset by exactly four bytes. After three
// reads it stands at 12, the end of the data, and one more read must throw instead of reading past
// it.
TEST(LevelFileReader, ReadsLittleEndianValuesAndAdvances) {
    LevelBytes b;
    b.i32(-2).f32(0.75f).i32(0x01020304);
    LevelFileReader r(b.bytes);
    EXPECT_EQ(r.GetNextInt(), -2);
    EXPECT_EQ(r.GetNextFloat(), 0.75f);
    EXPECT_EQ(b.bytes[8], 0x04);
    EXPECT_EQ(r.GetNextInt(), 0x01020304);
    EXPECT_EQ(r.byteIndex(), 12u);
    EXPECT_THROW(r.GetNextInt(), LevelFormatError);
}

TEST(LevelFileReader, EmptyListsParse) {
    LevelBytes empty;
    empty.header(8, 8).colors({}).i32(0);
    LevelFileData d;
    d.colors.push_back({});  // replaced, not appended to
    std::string error;
    ASSERT_TRUE(parseLevelFile(empty.bytes, d, error)) << error;
    EXPECT_EQ(d.imageWidth, 8);
    EXPECT_TRUE(d.colors.empty());
    EXPECT_TRUE(d.regions.empty());

    // A last region without points or indices is the smallest record and ends the file exactly.
    LevelBytes bare;
    // Zero width and height put the inclusive right and top edges one below the left and bottom
    // ones: 1 + 0 - 1 = 0 and 2 + 0 - 1 = 1. Such empty bounds are accepted.
    bare.header(8, 8).colors({}).i32(1).region(-1, 1, 2, 0, 0, {}, {});
    ASSERT_TRUE(parseLevelFile(bare.bytes, d, error)) << error;
    ASSERT_EQ(d.regions.size(), 1u);
    EXPECT_TRUE(d.regions[0].points.empty());
    EXPECT_EQ(d.regions[0].bounds, coloring::RegionBounds(1, 2, 0, 1));
}

TEST(LevelFileReader, IgnoresTrailingBytes) {
    LevelBytes b = twoRegions();
    LevelFileData plain, padded;
    std::string error;
    ASSERT_TRUE(parseLevelFile(b.bytes, plain, error));
    // Five extra bytes, so the tail is not even a whole number of ints.
    b.i32(12345).bytes.push_back(7);
    ASSERT_TRUE(parseLevelFile(b.bytes, padded, error)) << error;
    EXPECT_EQ(plain, padded);
}

struct BadFile {
    const char* name;
    std::vector<std::uint8_t> bytes;
    std::vector<std::string> mentions;  // all must be in the error text
};

// The two-region file cut after `size` bytes; the error also names the file size.
BadFile cut(const char* name, std::size_t size, std::vector<std::string> mentions) {
    // The size must not exceed the 212 bytes of the full file, because resize would then append
    // zeros instead of cutting.
    auto bytes = twoRegions().bytes;
    bytes.resize(size);
    mentions.push_back("file size " + std::to_string(size) + " bytes");
    return {name, bytes, mentions};
}

// A file whose only region is written by `region`, with a palette of `colors` colours.
std::vector<std::uint8_t> oneRegion(const std::function<void(LevelBytes&)>& region, std::int32_t colors = 1) {
    // The palette size is a parameter so that a colour index can be tested against palettes of
    // zero, one or two colours. The region callback has to write the whole record, since nothing
    // is added after it.
    LevelBytes b;
    b.header(16, 16).i32(colors);
    for (int i = 0; i < colors; ++i) b.i32(10).i32(20).i32(30);
    b.i32(1);
    region(b);
    return b.bytes;
}

// Where oneRegion's region record starts (one colour).
constexpr std::size_t kOneRegionAt = 8 + 4 + 12 + 4;

// The comma ends the number, so a search for "byte 4," cannot be satisfied by "byte 40,".
std::string at(std::size_t byte) { return "byte " + std::to_string(byte) + ","; }

// Each case is built to get past the checks that come before the one it aims at, so the expected
// text belongs to that check alone. A new case needs the same care: a record that is too short,
// for example, may be refused for its count before its contents are looked at.
std::vector<BadFile> badFiles() {
    auto square = [](std::int32_t colorIndex) { return [=](LevelBytes& b) { b.square(colorIndex, 0, 0, 3); }; };
    // The eight ints before the point count: colour index 0, x 0, y 0, width 2, height 2 and an
    // empty label. They are valid for the 16 x 16 picture, so the count written next is what
    // fails.
    auto fields = [](LevelBytes& b) { b.i32(0).i32(0).i32(0).i32(2).i32(2).i32(0).i32(0).i32(0); };
    auto withPoints = [=](std::int32_t count) {
        return [=](LevelBytes& b) {
            fields(b);
            b.i32(count).i32(0);  // and 4 more bytes, the least a region takes
        };
    };
    // Three real points come first so that parsing reaches the index count. The huge count used
    // with this, 2147483646, is 3 x 715827882, and -3 is a multiple of 3 as well, so neither can
    // be refused merely for not being in triples.
    auto withIndices = [=](std::int32_t count) {
        return [=](LevelBytes& b) {
            fields(b);
            b.i32(3).f32(0).f32(0).f32(1).f32(0).f32(0).f32(1).i32(count);
        };
    };
    // With three points the valid indices are 0 to 2, so 3 is the first one past the end.
    auto withTriangles = [](std::vector<std::int32_t> indices) {
        return [=](LevelBytes& b) { b.region(0, 0, 0, 2, 2, {{0, 0}, {1, 0}, {0, 1}}, indices); };
    };
    // The far edge is x + w - 1. With x at INT_MAX and width 2 that is 2147483648, one more than
    // an int32 holds, so the sum has to be checked before it is stored as an edge.
    auto withBounds = [](std::int32_t x, std::int32_t w, std::int32_t h) {
        return [=](LevelBytes& b) { b.region(0, x, 0, w, h, {}, {}); };
    };
    // In the cut files the reported byte is where the unfinished field or its count starts, not
    // where the data ends. Cutting region 1 after 48 bytes leaves 12 bytes behind its point count
    // at offset 32, room for one 8-byte point, hence "hold at most 1". Cutting it after 68 bytes
    // leaves 4 bytes behind the index count at offset 60, room for one index.
    return {
        cut("ends in the header", 6, {"image height", at(4)}),
        cut("ends in a colour", 8 + 4 + 14, {"colour count is 2", "hold at most 1", at(8)}),
        cut("ends in the region count", kRegion0At - 2, {"region count", at(36)}),
        cut("ends in the bounds of region 1", kRegion1At + 6, {"bounds of region 1", at(kRegion1At + 4)}),
        cut("ends in the label of region 1", kRegion1At + 22, {"number label of region 1", at(kRegion1At + 20)}),
        cut("ends in the points of region 1", kRegion1At + 48,
            {"point count of region 1 is 3", "hold at most 1", at(kRegion1At + 32)}),
        cut("ends before the index count", kRegion1At + 62, {"index count of region 1", at(kRegion1At + 60)}),
        cut("ends in the indices of region 1", kRegion1At + 68,
            {"index count of region 1 is 3", "hold at most 1", at(kRegion1At + 60)}),

        {"colour count larger than the file",
         LevelBytes().header(1, 1).i32(INT_MAX).bytes,
         {"colour count is 2147483647", "hold at most 0", at(8)}},
        {"region count larger than the file",
         LevelBytes().header(1, 1).i32(0).i32(1'000'000'000).i32(0).bytes,
         {"region count is 1000000000", at(12)}},
        {"point count larger than the file", oneRegion(withPoints(INT_MAX)), {"point count of region 0 is 2147483647"}},
        {"index count larger than the file",
         oneRegion(withIndices(2'147'483'646)),
         {"index count of region 0 is 2147483646"}},

        {"negative colour count", LevelBytes().header(1, 1).i32(-1).bytes, {"colour count is negative (-1)", at(8)}},
        {"negative region count", LevelBytes().header(1, 1).i32(0).i32(-5).bytes, {"region count is negative (-5)"}},
        {"negative point count", oneRegion(withPoints(-1)), {"point count of region 0 is negative (-1)"}},
        {"negative index count", oneRegion(withIndices(-3)), {"index count of region 0 is negative (-3)"}},

        {"index count not in triples",
         oneRegion(withTriangles({0, 1, 2, 0})),
         {"index count of region 0 is 4, not a multiple of 3"}},
        {"triangle index past the points",
         oneRegion(withTriangles({0, 1, 3})),
         {"triangle index 2 of region 0 is 3", "3 points"}},
        {"negative triangle index", oneRegion(withTriangles({-1, 1, 2})), {"triangle index 0 of region 0 is -1"}},
        {"triangles without points",
         oneRegion([](LevelBytes& b) {
             // Index 0 is the lowest possible one and is still out of range when there are no
             // points.
             b.region(0, 0, 0, 2, 2, {}, {0, 0, 0});
         }),
         {"outside the region's 0 points"}},

        {"colour index at the palette size", oneRegion(square(2), 2), {"colour index 2", "palette has 2 colours"}},
        {"colour index without a palette", oneRegion(square(0), 0), {"colour index 0", "palette has 0 colours"}},
        {"colour component above 255",
         LevelBytes().header(1, 1).colors({{1, 256, 3}}).i32(0).bytes,
         {"colour 0 has a component 256 outside 0..255", at(12)}},
        {"negative colour component",
         LevelBytes().header(1, 1).colors({{0, 0, 0}, {-1, 0, 0}}).i32(0).bytes,
         {"colour 1 has a component -1"}},
        {"negative width", oneRegion(withBounds(0, -1, 2)), {"width -1", "negative size"}},
        {"negative height", oneRegion(withBounds(0, 2, -7)), {"height -7", "negative size"}},
        {"bounds beyond int32", oneRegion(withBounds(INT_MAX, 2, 1)), {"beyond the int32 range"}},

        // What drawing and tapping would cost: the picture's size, bounds in it, triangles' cover.
        {"picture side over the limit",
         LevelBytes().header(INT_MAX, INT_MAX).i32(0).i32(0).bytes,
         {"picture size is 2147483647 x 2147483647", "maxPictureSide (8192 pixels)", at(0)}},
        {"picture one pixel over the limit", LevelBytes().header(16, 8193).i32(0).i32(0).bytes, {"maxPictureSide"}},
        {"negative picture size", LevelBytes().header(-4, 4).i32(0).i32(0).bytes, {"picture size -4 x 4 is negative"}},
        {"bounds around the picture, within int32",
         oneRegion([](LevelBytes& b) {
             // The right edge is -2147483648 + 2147483647 - 1 = -2, which fits an int32, so the
             // range check passes and the comparison with the picture has to refuse these bounds.
             b.region(0, INT_MIN, INT_MIN, INT_MAX, INT_MAX, {{0, 0}, {1, 0}, {0, 1}}, {0, 1, 2});
         }),
         {"region 0 has bounds x -2147483648", "outside the 16 x 16 picture", at(kOneRegionAt + 4)}},
        {"bounds left of the picture", oneRegion(withBounds(-1, 2, 2)), {"x -1", "outside the 16 x 16 picture"}},
        {"bounds two past the right edge", oneRegion(withBounds(15, 3, 2)), {"width 3", "outside the 16 x 16"}},
        {"triangles covering the picture 65 times",
         oneRegion([](LevelBytes& b) {
             // One such triangle has half the picture's area but counts as a whole picture, so the
             // cost follows the box around a triangle and not its area. The limit of 64 is passed
             // by the 65th triangle, whose indices start after 64 others of 12 bytes each; that is
             // the offset expected below.
             std::vector<std::int32_t> indices;
             for (int i = 0; i < 65; ++i) indices.insert(indices.end(), {0, 1, 2});
             b.region(0, 0, 0, 16, 16, {{0, 0}, {16, 0}, {0, 16}}, indices);
         }),
         {"triangles up to region 0 cover is 65 pictures", "maxPictureCoverage (64 pictures)",
          at(kOneRegionAt + 32 + 4 + 24 + 4 + 64 * 12)}},
        {"65 regions each over the whole picture",
         [] {
             // Coverage adds up across regions. Each region holds two triangles that count as one
             // picture each, so regions 0 to 31 reach 64 and the first triangle of region 32 makes
             // 65.
             LevelBytes b;
             b.header(16, 16).colors({{1, 2, 3}}).i32(65);
             for (int i = 0; i < 65; ++i)
                 b.region(0, 0, 0, 16, 16, {{0, 0}, {16, 0}, {16, 16}, {0, 16}}, {0, 1, 2, 0, 2, 3});
             return b.bytes;
         }(),
         {"triangles up to region 32 cover is 65 pictures", "maxPictureCoverage"}},
        // A corner far away, even of a triangle that covers no area, would be drawn out there.
        {"a corner far outside the picture",
         oneRegion([](LevelBytes& b) {
             // A float cannot hold 1e16 exactly, so only the leading digits of the printed corner
             // are compared.
             b.region(0, 0, 0, 2, 2, {{1e16f, 0}, {1e16f, 0}, {1e16f, 0}}, {0, 1, 2});
         }),
         {"triangle 0 of region 0 has a corner at (1000000", "outside the 16 x 16 picture"}},
        {"a corner more than a pixel below the picture",
         oneRegion([](LevelBytes& b) {
             // The message gives the corner in picture coordinates: x is 2 + 1 = 3 and y is 0 -
             // 1.5 = -1.5.
             b.region(0, 2, 0, 2, 2, {{0, 0}, {1, -1.5f}, {0, 1}}, {0, 1, 2});
         }),
         {"corner at (3.000000, -1.500000)"}},
        {"a corner that is not a number",
         oneRegion([](LevelBytes& b) {
             // Every ordered comparison with NaN is false, so a check that only asks whether a
             // corner is too small or too large would let this one through.
             b.region(0, 0, 0, 2, 2, {{0, 0}, {1, 1}, {0, NAN}}, {0, 1, 2});
         }),
         {"triangle 0 of region 0 has a corner at (0.000000, nan)"}},
    };
}

// The probe is created after the case's bytes exist, directly before the parse it measures. Its
// bound of 64 KiB leaves room for ordinary small allocations such as the error text, while a
// reserve driven by a count like INT_MAX would go far beyond it.
TEST(LevelFileReader, DamagedFilesGiveAnErrorNamingFieldAndOffset) {
    for (const BadFile& c : badFiles()) {
        SCOPED_TRACE(c.name);
        LevelFileData d;
        std::string error;
        coloringtest::AllocationProbe probe;
        EXPECT_FALSE(parseLevelFile(c.bytes, d, error));
        // Counts are checked against the bytes before anything is reserved.
        EXPECT_LT(probe.largest(), 64u * 1024) << "a count from the file drove an allocation";
        for (const auto& m : c.mentions) EXPECT_NE(error.find(m), std::string::npos) << error << "\nlacks: " << m;
        // rfind with position 0 can only match at the very start, so this tests for a prefix.
        EXPECT_EQ(error.rfind("level file: ", 0), 0u) << error;
    }
}

// The accepted side of the limits that the damaged files overstep by a little: 8192 pixels against
// 8193, and 64 pictures of coverage against 65. Keep both tables in step when a limit changes.
TEST(LevelFileReader, LevelsAtTheEdgeOfTheLimitsParse) {
    auto coverTimes = [](int times) {
        return [=](LevelBytes& b) {
            std::vector<std::int32_t> indices;
            for (int i = 0; i < times; ++i) indices.insert(indices.end(), {0, 1, 2});
            b.region(0, 0, 0, 16, 16, {{0, 0}, {16, 0}, {0, 16}}, indices);
        };
    };
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {"a picture of the largest side", LevelBytes().header(8192, 1).i32(0).i32(0).bytes},
        {"bounds over the whole picture", oneRegion([](LevelBytes& b) { b.square(0, 0, 0, 16); })},
        // A point on the far edge lies in the pixel just past it.
        {"bounds reaching the far edges", oneRegion([](LevelBytes& b) {
             // Width 17 from x 0 gives a right edge of 16, one past the last pixel column 15,
             // which is the furthest that bounds may reach.
             b.region(0, 0, 0, 17, 17, {{0, 0}, {16, 0}, {16, 16}}, {0, 1, 2});
         })},
        {"corners up to a pixel past the edges", oneRegion([](LevelBytes& b) {
             b.region(0, 0, 0, 16, 16, {{-1, -1}, {17, 0}, {0, 17}}, {0, 1, 2});
         })},
        {"triangles covering the picture 64 times", oneRegion(coverTimes(64))},
    };
    for (const Case& c : cases) {
        LevelFileData d;
        std::string error;
        EXPECT_TRUE(parseLevelFile(c.bytes, d, error)) << c.name << ": " << error;
    }
}

// parseLevelFile reports through a bool and a string, whereas ParseLevelFileContents throws.
// Catching the base class and then casting checks that callers who handle only std::runtime_error
// still receive the format error.
TEST(LevelFileReader, ParseStepsThrowTheFormatError) {
    const auto bytes = cut("", kRegion1At + 6, {}).bytes;
    LevelFileReader reader(bytes);
    LevelFileData d;
    try {
        reader.ParseLevelFileContents(d);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(dynamic_cast<const LevelFormatError*>(&e), nullptr);
        EXPECT_NE(std::string(e.what()).find("region 1"), std::string::npos) << e.what();
    }
    // The data is filled in place, region by region, so a caller that catches the error is left
    // holding region 0 and not an empty result.
    EXPECT_EQ(d.regions.size(), 1u);  // what was complete stays
}

// The callback sees the partly filled data, and each case stops at a chosen number of colours or
// regions. A stop is not an error: the parse returns false without throwing and keeps the records
// read so far.
TEST(LevelFileReader, StopIsHonouredBetweenColoursAndBetweenRegionsOnly) {
    LevelBytes b;
    b.header(20, 20).colors({{1, 1, 1}, {2, 2, 2}, {3, 3, 3}}).i32(3);
    for (int i = 0; i < 3; ++i) b.square(i, i * 5, 0, 4);

    struct Case {
        const char* name;
        std::function<bool(const LevelFileData&)> stopWhen;
        std::size_t colors, regions;
        bool complete;
    };
    const Case cases[] = {
        {"never", [](const LevelFileData&) { return false; }, 3, 3, true},
        {"at once", [](const LevelFileData&) { return true; }, 0, 0, false},
        {"after one colour", [](const LevelFileData& d) { return d.colors.size() == 1; }, 1, 0, false},
        {"after the palette", [](const LevelFileData& d) { return d.colors.size() == 3; }, 3, 0, false},
        {"after two regions", [](const LevelFileData& d) { return d.regions.size() == 2; }, 3, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelFileData d;
        std::vector<std::size_t> askedAt;
        // The callback refers to the reader that is being constructed with it. That is valid only
        // because it runs during parsing; it must not be called from the constructor.
        LevelFileReader reader(b.bytes, [&] {
            askedAt.push_back(reader.byteIndex());
            return c.stopWhen(d);
        });
        EXPECT_EQ(reader.ParseLevelFileContents(d), c.complete);
        EXPECT_EQ(d.colors.size(), c.colors);
        ASSERT_EQ(d.regions.size(), c.regions);
        for (const auto& r : d.regions) EXPECT_EQ(r.triangles.size(), 6u);  // no region cut short
        // Asked only at record boundaries: after the size, before each colour and region.
        for (std::size_t at : askedAt) {
            // With three colours the allowed offsets are 8 before the colour count, then 12, 24,
            // 36 and 48 around the colours, then 52, 148, 244 and 340 around the 96-byte regions.
            const bool boundary = at == 8 || (at >= 12 && at <= 48 && (at - 12) % 12 == 0) ||
                                  (at >= 52 && (at - 52) % kRegionSize == 0);
            EXPECT_TRUE(boundary) << "stop asked at byte " << at;
        }
    }
}

}  // namespace
