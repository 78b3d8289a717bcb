// The photo the My Photos runs import: sky, ground and a sun, each with a
// little grain, written as a PNG.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/devices/image_codec.h"
#include "platform/devices/pixel_image.h"

namespace e2e {

// A "photo" of sky, ground and a sun, each with a little grain; large enough
// that its import lasts many frames (it is scaled down first).
inline platform::Image fixturePhoto() {
    platform::Image img;
    img.width = 1440;
    img.height = 1080;
    img.rgba.resize(static_cast<std::size_t>(img.width) * img.height * 4);
    std::uint32_t state = 11;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            state = state * 1664525u + 1013904223u;
            const int grain = static_cast<int>((state >> 24) % 9) - 4;
            int r = 90, g = 150, b = 230;                                           // sky
            if (y > 680) r = 70, g = 160, b = 60;                                   // ground
            if (std::hypot(x - 1080.0, y - 270.0) < 160) r = 250, g = 210, b = 40;  // sun
            std::uint8_t* p = &img.rgba[(static_cast<std::size_t>(y) * img.width + x) * 4];
            p[0] = static_cast<std::uint8_t>(r + grain);
            p[1] = static_cast<std::uint8_t>(g + grain);
            p[2] = static_cast<std::uint8_t>(b + grain);
            p[3] = 255;
        }
    return img;
}

inline void writeFixturePhoto(const std::filesystem::path& path) {
    const platform::Image img = fixturePhoto();
    std::vector<std::uint8_t> png;
    std::string error;
    ASSERT_TRUE(platform::makeSdlImageCodec()->encodePng(img, png, error)) << error;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

}  // namespace e2e
