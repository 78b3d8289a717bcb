// Hand-written level file bytes for the format tests, so the reader is
// checked against the layout itself rather than against the writer.
#pragma once
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace coloringtest {

class LevelBytes {
public:
    LevelBytes& i32(std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        for (int s = 0; s < 32; s += 8) bytes.push_back(static_cast<std::uint8_t>(u >> s));
        return *this;
    }
    LevelBytes& f32(float v) { return i32(static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(v))); }
    LevelBytes& header(std::int32_t width, std::int32_t height) { return i32(width).i32(height); }
    LevelBytes& colors(std::initializer_list<std::initializer_list<std::int32_t>> rgbs) {
        i32(static_cast<std::int32_t>(rgbs.size()));
        for (auto rgb : rgbs)
            for (auto c : rgb) i32(c);
        return *this;
    }
    // One region record: colour index, bounds, label, points and indices as given.
    LevelBytes& region(std::int32_t colorIndex, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                       std::vector<std::pair<float, float>> points, std::vector<std::int32_t> indices,
                       std::int32_t numberX = 0, std::int32_t numberY = 0, std::int32_t numberSize = 0) {
        i32(colorIndex).i32(x).i32(y).i32(w).i32(h).i32(numberX).i32(numberY).i32(numberSize);
        i32(static_cast<std::int32_t>(points.size()));
        for (auto [px, py] : points) f32(px).f32(py);
        i32(static_cast<std::int32_t>(indices.size()));
        for (auto t : indices) i32(t);
        return *this;
    }
    // A square of side s at (x, y): four corners, two triangles.
    LevelBytes& square(std::int32_t colorIndex, std::int32_t x, std::int32_t y, std::int32_t s) {
        const float e = static_cast<float>(s - 1);
        return region(colorIndex, x, y, s, s, {{0, 0}, {e, 0}, {e, e}, {0, e}}, {0, 1, 2, 0, 2, 3}, x + s / 2,
                      y + s / 2, s / 2);
    }
    std::size_t size() const { return bytes.size(); }

    std::vector<std::uint8_t> bytes;
};

}  // namespace coloringtest
