// Header sizes read by libpng and libjpeg: what each check accepts, on whole
// files and on headers cut short or damaged where only the size matters.
#include "platform/support/image_probe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/devices/image_codec.h"
#include "platform/jpeg_bytes.h"

namespace {

using platform::HeaderCheck;
using Bytes = std::vector<std::uint8_t>;

Bytes encodedPng(int w, int h) {
    platform::Image image;
    image.width = w;
    image.height = h;
    image.rgba.assign(static_cast<std::size_t>(w) * h * 4, 200);
    Bytes png;
    std::string error;
    EXPECT_TRUE(platform::makeSdlImageCodec()->encodePng(image, png, error)) << error;
    return png;
}

Bytes encodedJpeg(int w, int h) {
    platform::Image image;
    image.width = w;
    image.height = h;
    image.rgba.assign(static_cast<std::size_t>(w) * h * 4, 120);
    return testimages::jpegOf(image);
}

// A JPEG start: SOI, a JFIF segment, then a baseline frame header of three
// components whose component entries are missing.
Bytes jpegFrameStart(std::uint16_t w, std::uint16_t h) {
    Bytes b = {0xff, 0xd8, 0xff, 0xe0, 0, 16, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0};
    b.insert(b.end(), {0xff, 0xc0, 0, 17, 8, static_cast<std::uint8_t>(h >> 8), static_cast<std::uint8_t>(h),
                       static_cast<std::uint8_t>(w >> 8), static_cast<std::uint8_t>(w), 3});
    return b;
}

Bytes cut(Bytes b, std::size_t size) {
    b.resize(size);
    return b;
}

// Where the scan header (the marker before the pixels) starts.
std::size_t startOfScan(const Bytes& jpeg) {
    for (std::size_t i = 0; i + 1 < jpeg.size(); ++i)
        if (jpeg[i] == 0xff && jpeg[i + 1] == 0xda) return i;
    ADD_FAILURE() << "no scan in the fixture";
    return jpeg.size();
}

Bytes withByte(Bytes b, std::size_t at, std::uint8_t value) {
    b[at] = value;
    return b;
}

TEST(ImageProbe, SizeOnlyReadsTheStatedSizeAndUpToPixelsWhatTheDecoderWouldAccept) {
    const Bytes png = encodedPng(3, 2);
    const Bytes jpeg = encodedJpeg(5, 4);
    const Bytes frame = jpegFrameStart(1920, 1080);
    struct Case {
        const char* name;
        Bytes bytes;
        bool sizeOnly;  // and then sizeW x sizeH
        int sizeW, sizeH;
        bool upToPixels;  // and then the same size
    } const cases[] = {
        {"whole png", png, true, 3, 2, true},
        {"whole jpeg", jpeg, true, 5, 4, true},
        {"png with a damaged IHDR checksum", withByte(png, 30, png[30] ^ 0xff), true, 3, 2, false},
        {"png cut after IHDR", cut(png, 33), true, 3, 2, false},
        {"png cut after the height", cut(png, 24), true, 3, 2, false},
        {"png cut inside the height", cut(png, 23), false, 0, 0, false},
        {"png of zero width", withByte(png, 19, 0), true, 0, 2, false},
        {"png whose first chunk is not IHDR", withByte(png, 12, 't'), false, 0, 0, false},
        {"jpeg cut after its frame header's sizes", frame, true, 1920, 1080, false},
        {"jpeg of zero height", jpegFrameStart(1920, 0), true, 1920, 0, false},
        // Read past the end, libjpeg's memory source would make up bytes here.
        {"jpeg cut inside the width", cut(frame, frame.size() - 2), false, 0, 0, false},
        {"jpeg cut before its scan", cut(jpeg, startOfScan(jpeg)), true, 5, 4, false},
        {"text", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'}, false, 0, 0, false},
        {"nothing", {}, false, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int w = -1, h = -1;
        ASSERT_EQ(platform::probeImageSize(c.bytes, HeaderCheck::SizeOnly, w, h), c.sizeOnly);
        if (c.sizeOnly) {
            EXPECT_EQ(w, c.sizeW);
            EXPECT_EQ(h, c.sizeH);
        }
        w = h = -1;
        ASSERT_EQ(platform::probeImageSize(c.bytes, HeaderCheck::UpToPixels, w, h), c.upToPixels);
        if (c.upToPixels) {
            EXPECT_EQ(w, c.sizeW);
            EXPECT_EQ(h, c.sizeH);
        }
    }
}

}  // namespace
