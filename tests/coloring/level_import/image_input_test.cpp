// Reading input pictures: sizes from headers, refusals before decoding.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "coloring/level_import/image_input.h"
#include "platform/devices/image_codec.h"
#include "platform/jpeg_bytes.h"
#include "platform/pixel_images.h"
#include "platform/temp_dir.h"

namespace level_import_test {
namespace {

std::vector<std::uint8_t> pngHeader(std::uint32_t w, std::uint32_t h) {
    std::vector<std::uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // Highest byte first, as PNG stores its numbers: 640 becomes 0, 0, 2, 128.
    for (std::uint32_t v : {w, h})
        for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<std::uint8_t>(v >> s));
    b.insert(b.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});  // depth, colour type, methods, a CRC nobody checks here
    return b;
}

std::vector<std::uint8_t> jpegHeader(std::uint16_t w, std::uint16_t h) {
    std::vector<std::uint8_t> b = {0xff, 0xd8, 0xff, 0xe0, 0, 16, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0};
    // The frame segment gives the height before the width: 1080 is written as 4, 56 and 1920 as 7,
    // 128. The data ends after the component count, so reading the size must not need more than
    // this.
    b.insert(b.end(), {0xff, 0xc0, 0, 17, 8, static_cast<std::uint8_t>(h >> 8), static_cast<std::uint8_t>(h),
                       static_cast<std::uint8_t>(w >> 8), static_cast<std::uint8_t>(w), 3});
    return b;
}

TEST(ImageInput, HeaderSizesOfPngAndJpeg) {
    // Kept as a variable because the cut-short case takes both its iterators from the same vector.
    // Its 20 bytes end after the width, so the height is missing.
    const std::vector<std::uint8_t> png = pngHeader(1, 1);
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        bool known;
        int w, h;
    } const cases[] = {
        {"png", pngHeader(640, 480), true, 640, 480},
        {"huge png", pngHeader(50000, 50000), true, 50000, 50000},
        {"jpeg", jpegHeader(1920, 1080), true, 1920, 1080},
        {"png cut short", std::vector<std::uint8_t>(png.begin(), png.begin() + 20), false, 0, 0},
        {"jpeg without a frame", {0xff, 0xd8, 0xff, 0xe0, 0, 4, 0, 0}, false, 0, 0},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}, false, 0, 0},
    };
    for (const Case& c : cases) {
        int w = 0, h = 0;
        EXPECT_EQ(level_import::readImageHeaderSize(c.bytes, w, h), c.known) << c.name;
        // The sizes are compared only on success; for unknown headers the test leaves the outputs
        // open.
        if (c.known) {
            EXPECT_EQ(w, c.w) << c.name;
            EXPECT_EQ(h, c.h) << c.name;
        }
    }
}

TEST(ImageInput, DecodesAPngAndLaysTransparencyOverWhite) {
    platform::Image rgba;
    rgba.width = 2;
    rgba.height = 1;
    rgba.rgba = {255, 0, 0, 255, 0, 0, 0, 0};  // opaque red, fully transparent black
    std::vector<std::uint8_t> png;
    std::string error;
    ASSERT_TRUE(platform::makeSdlImageCodec()->encodePng(rgba, png, error)) << error;
    platform_test::TempDir dir;
    platform_test::writeFile(dir / "p.png", std::string(png.begin(), png.end()));
    platform::Image img;
    ASSERT_TRUE(level_import::loadImageFile(dir / "p.png", img, error)) << error;
    ASSERT_EQ(img.width, 2);
    ASSERT_EQ(img.height, 1);
    // Alpha 0 lets the white show fully, so the second pixel becomes 255, 255, 255, and both
    // pixels end up opaque.
    EXPECT_EQ(img.rgba, (std::vector<std::uint8_t>{255, 0, 0, 255, 255, 255, 255, 255}));
}

// A JPEG cut short still gives its picture (libjpeg fills in the rest), with
// a warning that names the file; bytes after the end of a whole one are no fault.
TEST(ImageInput, AJpegCutShortIsReadWithAWarning) {
    const std::vector<std::uint8_t> whole = testimages::jpegOf(testimages::make(40, 30, [](int x, int y, auto* p) {
        // x * 6 peaks at 39 * 6 = 234 and y * 8 at 29 * 8 = 232, so neither gradient wraps in its
        // byte.
        p[0] = static_cast<std::uint8_t>(x * 6), p[1] = static_cast<std::uint8_t>(y * 8), p[2] = 90, p[3] = 255;
    }));
    // Half way through the pixels (a small picture's tables take much of its file).
    const std::uint8_t scanMarker[] = {0xff, 0xda};
    const auto scan = std::search(whole.begin(), whole.end(), std::begin(scanMarker), std::end(scanMarker));
    // Without the marker the cut below would keep the whole file, and the case would test nothing.
    ASSERT_NE(scan, whole.end());
    // The half is measured from the scan marker, not from the start of the file: with the marker
    // at byte 600 of 1000, the cut falls at 800.
    const std::string cutShort(whole.begin(), scan + (whole.end() - scan) / 2);
    std::string appended(whole.begin(), whole.end());
    appended += "trailing data of a photo editor";
    struct Case {
        const char* name;
        std::string bytes;
        bool warns;
    } const cases[] = {
        {"whole", std::string(whole.begin(), whole.end()), false},
        {"data after the end", appended, false},
        {"cut short", cutShort, true},
    };
    platform_test::TempDir dir;
    for (const Case& c : cases) {
        platform_test::writeFile(dir / "photo.jpg", c.bytes);
        platform::Image img;
        // Both outputs start with stale values: loadImageFile has to reset the problem to None
        // and, when there is nothing to warn about, the warning to empty.
        std::string error, warning = "left from before";
        level_import::ImageFileProblem problem = level_import::ImageFileProblem::TooLarge;
        ASSERT_TRUE(level_import::loadImageFile(dir / "photo.jpg", img, error, &problem, &warning)) << c.name << error;
        EXPECT_EQ(problem, level_import::ImageFileProblem::None) << c.name;
        EXPECT_EQ(img.width, 40) << c.name;
        EXPECT_EQ(img.height, 30) << c.name;
        if (c.warns) {
            // rfind with start 0 can only match at position 0, so this checks how the text begins
            // and leaves the rest of it open.
            EXPECT_EQ(warning.rfind((dir / "photo.jpg").string() + ": the JPEG file is cut short", 0), 0u) << warning;
        } else {
            EXPECT_EQ(warning, "") << c.name;
        }
    }
}

// A BMP of w x h, 24 bits, with `pixelBytes` of pixel data after the headers.
std::string bmp(std::int32_t w, std::int32_t h, std::size_t pixelBytes) {
    // Appends the lowest byte first, as BMP stores its numbers: 54 in 4 bytes becomes 54, 0, 0, 0.
    auto le = [](std::string& b, std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) b.push_back(static_cast<char>(v >> (8 * i)));
    };
    std::string b = "BM";
    // 54 is the 14-byte file header plus the 40-byte info header, and so also the offset at which
    // the pixels start. This size describes the bytes really present, while w and h are written as
    // given: 30000 x 30000 claims 2.7 billion bytes of pixels with only 16 behind it.
    le(b, static_cast<std::uint32_t>(54 + pixelBytes), 4);
    le(b, 0, 4);
    le(b, 54, 4);
    for (std::uint32_t v : {40u, static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(h)}) le(b, v, 4);
    le(b, 1, 2);
    le(b, 24, 2);
    for (std::uint32_t v : {0u, static_cast<std::uint32_t>(pixelBytes), 2835u, 2835u, 0u, 0u}) le(b, v, 4);
    return b + std::string(pixelBytes, '\x7f');
}

std::string fileText(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    std::string text;
    // A file that cannot be opened gives an empty text. The tests assert that their bytes are not
    // empty, so a missing sample fails instead of passing as one more refused input.
    if (!f) return text;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
    std::fclose(f);
    return text;
}

// Formats the decoder knows but whose size is not checked first are refused
// before decoding: a huge BMP would otherwise be allocated whole.
TEST(ImageInput, RefusesEverythingButPngAndJpegBeforeDecoding) {
    // The small BMP is complete: its 2 pixels take 6 bytes, and BMP pads a row to a multiple of 4,
    // hence 8.
    struct Case {
        const char* name;
        std::string bytes;
    } const cases[] = {
        {"small bmp", bmp(2, 1, 8)},
        {"bmp claiming 30000 x 30000", bmp(30000, 30000, 16)},
        {"svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="1"><rect width="2" height="1"/></svg>)"},
        {"svg tag before png chunks (a fuzzer find)",
         fileText(std::string(SC_SOURCE_DIR) +
                  "/tests/coloring/level_import/regressions/svg_prefix_before_png_chunks.bin")},
    };
    for (const Case& c : cases) {
        // The decoder itself takes nothing but PNG and JPEG either.
        platform::Image img;
        std::string error;
        EXPECT_FALSE(platform::makeSdlImageCodec()->decode(std::vector<std::uint8_t>(c.bytes.begin(), c.bytes.end()),
                                                           img, error))
            << c.name;
    }
    platform_test::TempDir dir;
    for (const Case& c : cases) {
        ASSERT_FALSE(c.bytes.empty()) << c.name;
        // The name has no extension, so only the contents can tell the format.
        platform_test::writeFile(dir / "input", c.bytes);
        platform::Image img;
        std::string error;
        EXPECT_FALSE(level_import::loadImageFile(dir / "input", img, error)) << c.name;
        // The wording tells a refusal by format from a decode that was tried and failed.
        EXPECT_NE(error.find("only PNG and JPEG"), std::string::npos) << c.name << ": " << error;
        EXPECT_TRUE(img.rgba.empty()) << c.name;
    }
}

// A JPEG start with an SVG tag after it (a fuzzer find): the header reads as
// JPEG, and the decoder must not then hand the bytes to its SVG reader.
TEST(ImageInput, AJpegStartFollowedByOtherBytesIsRefusedByTheJpegReader) {
    const std::string bytes = fileText(std::string(SC_SOURCE_DIR) +
                                       "/tests/coloring/level_import/regressions/jpeg_marker_then_svg_tag.bin");
    ASSERT_FALSE(bytes.empty());
    platform_test::TempDir dir;
    platform_test::writeFile(dir / "input.jpg", bytes);
    platform::Image img;
    std::string error;
    EXPECT_FALSE(level_import::loadImageFile(dir / "input.jpg", img, error));
    // This is a different message from the refusal by format: the file passes as a JPEG by its
    // start and fails only when it is read. A text naming SVG would mean the bytes had reached
    // that reader.
    EXPECT_NE(error.find("not a picture that can be read"), std::string::npos) << error;
    EXPECT_EQ(error.find("SVG"), std::string::npos) << error;
}

TEST(ImageInput, DownscaleAveragesTheCoveredArea) {
    platform::Image img = level_import::opaqueImage(4, 2);
    // Only the red channel varies: columns 0 and 1 hold 0, columns 2 and 3 hold 200. Each output
    // pixel covers a 2 x 2 block within one half; a window shifted by one column would mix them to
    // 100.
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y) level_import::pixelAt(img, x, y)[0] = x < 2 ? 0 : 200;
    platform::Image half = level_import::downscaleToFit(img, 2);
    ASSERT_EQ(half.width, 2);
    ASSERT_EQ(half.height, 1);
    EXPECT_EQ(half.pixel(0, 0)[0], 0);
    EXPECT_EQ(half.pixel(1, 0)[0], 200);
    EXPECT_EQ(level_import::downscaleToFit(img, 4).width, 4) << "small pictures stay as they are";
}

}  // namespace
}  // namespace level_import_test
