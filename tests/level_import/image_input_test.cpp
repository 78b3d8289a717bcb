// Reading input pictures: sizes from headers, refusals before decoding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coloring/level_import/image_input.h"
#include "platform/image_codec.h"
#include "platform/temp_dir.h"

namespace level_import_test {
namespace {

// Builds 33 bytes: the signature, one IHDR chunk and no pixel data. That is enough for a size
// lookup but could not be decoded.
std::vector<std::uint8_t> pngHeader(std::uint32_t w, std::uint32_t h) {
    std::vector<std::uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // Width goes first, then height, highest byte first: 640 is pushed as 0, 0, 2, 128.
    for (std::uint32_t v : {w, h})
        for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<std::uint8_t>(v >> s));
    b.insert(b.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});  // depth, colour type, methods, a CRC nobody checks here
    return b;
}

// Height is written before width, the reverse of the PNG helper, so a reader that mixes them up
// fails on 1920x1080. The bytes stop right after the component count, before the component entries
// that the segment length of 17 promises.
std::vector<std::uint8_t> jpegHeader(std::uint16_t w, std::uint16_t h) {
    std::vector<std::uint8_t> b = {0xff, 0xd8, 0xff, 0xe0, 0, 16, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0};
    b.insert(b.end(), {0xff, 0xc0, 0, 17, 8, static_cast<std::uint8_t>(h >> 8), static_cast<std::uint8_t>(h),
                       static_cast<std::uint8_t>(w >> 8), static_cast<std::uint8_t>(w), 3});
    return b;
}

TEST(ImageInput, HeaderSizesOfPngAndJpeg) {
    // Cut to 20 bytes below: 16 fixed bytes plus the four of the width, so the height is what is
    // missing.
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
        // After a failed read the test asks nothing of w and h.
        if (c.known) {
            EXPECT_EQ(w, c.w) << c.name;
            EXPECT_EQ(h, c.h) << c.name;
        }
    }
}

// Goes through a real encode, a file and a load. The second pixel has alpha 0, so its black must
// turn into opaque white, 255 in all four channels.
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
    EXPECT_EQ(img.rgba, (std::vector<std::uint8_t>{255, 0, 0, 255, 255, 255, 255, 255}));
}

TEST(ImageInput, DownscaleAveragesTheCoveredArea) {
    platform::Image img = level_import::opaqueImage(4, 2);
    // Columns 0 and 1 get 0, columns 2 and 3 get 200. Halving makes each result pixel cover one
    // 2x2 block of a single value, so the expected numbers are exact.
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y) level_import::pixelAt(img, x, y)[0] = x < 2 ? 0 : 200;
    platform::Image half = level_import::downscaleToFit(img, 2);
    ASSERT_EQ(half.width, 2);
    ASSERT_EQ(half.height, 1);
    EXPECT_EQ(half.pixel(0, 0)[0], 0);
    EXPECT_EQ(half.pixel(1, 0)[0], 200);
    // The limit equals the longer side here, the boundary at which no scaling happens.
    EXPECT_EQ(level_import::downscaleToFit(img, 4).width, 4) << "small pictures stay as they are";
}

}  // namespace
}  // namespace level_import_test
