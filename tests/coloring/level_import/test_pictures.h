// Generated test pictures in plain pixel code: a photo-like scene (sky and
// ground gradients, a shaded ball and box, a shadow, grain) and flat art
// (hard-edged areas of flat colour). Used by the importer's tests and its
// benchmark.
#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>

#include "coloring/level_import/image_input.h"
#include "platform/devices/pixel_image.h"

namespace level_import_test {

using Rgb = std::array<std::uint8_t, 3>;

inline platform::Image filled(int w, int h, Rgb c) {
    platform::Image img = level_import::opaqueImage(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) std::copy(c.begin(), c.end(), level_import::pixelAt(img, x, y));
    return img;
}

// Paints the pixels (rows from the top) for which inside(x, y) holds.
inline void paint(platform::Image& img, Rgb c, const std::function<bool(int, int)>& inside) {
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            if (inside(x, y)) std::copy(c.begin(), c.end(), level_import::pixelAt(img, x, y));
}

inline std::function<bool(int, int)> disc(double cx, double cy, double r0, double r1) {
    return [=](int x, int y) {
        double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
        return d >= r0 && d < r1;
    };
}

inline std::function<bool(int, int)> box(int x0, int y0, int x1, int y1) {
    return [=](int x, int y) { return x >= x0 && x < x1 && y >= y0 && y < y1; };
}

inline platform::Image photoLike(int w, int h, std::uint32_t seed = 7) {
    platform::Image img = level_import::opaqueImage(w, h);
    std::uint32_t state = seed;
    auto grain = [&] {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>((state >> 24) % 17) - 8;
    };
    auto clamp8 = [](double v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); };
    const double horizon = 0.55;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double u = (x + 0.5) / w, v = (y + 0.5) / h;  // v grows downwards
            double r, g, b;
            if (v < horizon) {  // sky, lighter towards the horizon and around the sun
                double t = v / horizon, glow = std::exp(-std::hypot(u - 0.82, v - 0.15) * 6);
                r = 70 + 120 * t + 120 * glow, g = 130 + 90 * t + 90 * glow, b = 210 + 35 * t;
            } else {  // ground, darker towards the viewer, with gentle waves
                double t = (v - horizon) / (1 - horizon), wave = 12 * std::sin(u * 31) * std::sin(v * 23);
                r = 90 - 45 * t + wave, g = 155 - 55 * t + wave, b = 60 - 30 * t;
                double shadow = std::hypot((u - 0.33) / 0.16, (v - 0.78) / 0.04);
                if (shadow < 1) r *= 0.55, g *= 0.55, b *= 0.55;
            }
            // A box: a lit front face and a darker side.
            if (u > 0.56 && u < 0.78 && v > 0.42 && v < 0.74) {
                double t = (v - 0.42) / 0.32;
                r = 205 - 40 * t, g = 170 - 35 * t, b = 95 - 20 * t;
            } else if (u >= 0.78 && u < 0.86 && v > 0.42 - (u - 0.78) && v < 0.74 - (u - 0.78)) {
                r = 130, g = 105, b = 60;
            }
            // A ball lit from the upper left, with a highlight.
            double bx = (u - 0.33) / 0.13, by = (v - 0.62) / 0.13 * h / w;
            if (bx * bx + by * by < 1) {
                double nz = std::sqrt(1 - bx * bx - by * by);
                double light = std::max(0.0, (-0.5 * bx - 0.5 * by + 0.7 * nz) / std::sqrt(0.99));
                double shine = std::pow(light, 30) * 180;
                r = 200 * (0.3 + 0.7 * light) + shine, g = 40 * (0.3 + 0.7 * light) + shine,
                b = 45 * (0.3 + 0.7 * light) + shine;
            }
            std::uint8_t* p = level_import::pixelAt(img, x, y);
            p[0] = clamp8(r + grain());
            p[1] = clamp8(g + grain());
            p[2] = clamp8(b + grain());
        }
    return img;
}

inline platform::Image flatArt(int w, int h) {
    platform::Image img = filled(w, h, {140, 200, 240});
    auto sx = [w](double f) { return static_cast<int>(f * w); };
    auto sy = [h](double f) { return static_cast<int>(f * h); };
    paint(img, {70, 160, 60}, box(0, sy(0.7), w, h));
    paint(img, {250, 210, 40}, disc(w * 0.8, h * 0.18, 0, w * 0.09));
    paint(img, {200, 60, 50}, box(sx(0.2), sy(0.4), sx(0.55), sy(0.75)));
    paint(img, {120, 70, 40}, [&](int x, int y) {  // roof
        return y >= sy(0.22) && y < sy(0.4) && std::abs(x - sx(0.375)) < (y - sy(0.22)) * 1.2 + 2;
    });
    paint(img, {250, 250, 230}, box(sx(0.26), sy(0.47), sx(0.33), sy(0.55)));
    paint(img, {250, 250, 230}, box(sx(0.42), sy(0.47), sx(0.49), sy(0.55)));
    paint(img, {90, 50, 30}, box(sx(0.34), sy(0.6), sx(0.41), sy(0.75)));
    paint(img, {30, 110, 40}, disc(w * 0.75, h * 0.55, 0, w * 0.1));
    paint(img, {100, 60, 30}, box(sx(0.74), sy(0.62), sx(0.76), sy(0.8)));
    paint(img, {255, 255, 255}, disc(w * 0.2, h * 0.12, w * 0.02, w * 0.06));  // a ring-shaped cloud
    return img;
}

}  // namespace level_import_test
