// Reading the generated pictures back for the art tests: PNG to RGBA bytes
// through SDL2_image, plus the pixel measures the tests share.
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace art_test {

inline const std::filesystem::path kContent = SC_CONTENT_DIR;

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // row-major, 4 bytes per pixel, straight alpha

    uint8_t alpha(int x, int y) const { return rgba[(static_cast<size_t>(y) * width + x) * 4 + 3]; }
};

inline std::optional<Picture> load_png(const std::filesystem::path& path) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) return std::nullopt;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) return std::nullopt;
    Picture p;
    p.width = s->w;
    p.height = s->h;
    p.rgba.resize(static_cast<size_t>(s->w) * s->h * 4);
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
        std::copy(row, row + s->w * 4, p.rgba.begin() + static_cast<size_t>(y) * s->w * 4);
    }
    SDL_FreeSurface(s);
    return p;
}

// Largest alpha found on the outermost ring of pixels: 0 means the
// background is transparent and nothing is cut off at the edge.
inline int border_alpha(const Picture& p) {
    int most = 0;
    for (int x = 0; x < p.width; ++x) most = std::max({most, int(p.alpha(x, 0)), int(p.alpha(x, p.height - 1))});
    for (int y = 0; y < p.height; ++y) most = std::max({most, int(p.alpha(0, y)), int(p.alpha(p.width - 1, y))});
    return most;
}

inline double opaque_fraction(const Picture& p) {
    size_t n = 0;
    for (size_t i = 3; i < p.rgba.size(); i += 4) n += p.rgba[i] == 255;
    return static_cast<double>(n) / (static_cast<size_t>(p.width) * p.height);
}

// Fraction of pixels whose colour (premultiplied, so transparent pixels
// compare equal) differs by more than `tolerance` in some channel. Both
// pictures must have the same size.
inline double differing_fraction(const Picture& a, const Picture& b, int tolerance = 40) {
    size_t n = 0;
    const size_t pixels = static_cast<size_t>(a.width) * a.height;
    for (size_t i = 0; i < pixels; ++i) {
        const uint8_t* pa = &a.rgba[i * 4];
        const uint8_t* pb = &b.rgba[i * 4];
        bool differs = std::abs(pa[3] - pb[3]) > tolerance;
        for (int c = 0; c < 3 && !differs; ++c) {
            differs = std::abs(pa[c] * pa[3] / 255 - pb[c] * pb[3] / 255) > tolerance;
        }
        n += differs;
    }
    return static_cast<double>(n) / static_cast<double>(pixels);
}

inline std::vector<std::filesystem::path> pngs_in(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
        if (e.path().extension() == ".png") files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace art_test
