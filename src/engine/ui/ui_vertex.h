// UiVertex and UiMesh: the geometry graphics hand to the canvas renderer.
// Positions are in the object's local canvas units (y up); UVs count from the
// texture's bottom-left corner (v up) and may leave 0..1, meaning the texture
// repeats. Colours are 8-bit RGBA, not premultiplied.
//
//   UiMesh& m = meshGraphic->mesh();
//   m.clear();
//   int base = m.addVertex({0, 0}, Color32::from(Color::white()), {0, 0});
//   ...
//   m.addTriangle(base, base + 1, base + 2);
//   meshGraphic->markDirty();
#pragma once
#include <cstdint>
#include <vector>

#include "engine/math.h"

namespace engine {

struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color32&) const = default;
    static Color32 from(const Color& c) { return {c.r8(), c.g8(), c.b8(), c.a8()}; }
    // Channel-wise product, as a tint multiplies a vertex colour.
    static Color32 multiply(Color32 c, const Color& tint) {
        auto mul = [](std::uint8_t v, float f) { return Color::to8(v / 255.f * f); };
        return {mul(c.r, tint.r), mul(c.g, tint.g), mul(c.b, tint.b), mul(c.a, tint.a)};
    }
};

struct UiVertex {
    Vec2 position;
    Color32 color;
    Vec2 uv;
};

struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<int> indices;  // triangles, three per entry

    void clear() {
        vertices.clear();
        indices.clear();
    }
    int addVertex(Vec2 position, Color32 color, Vec2 uv) {
        vertices.push_back({position, color, uv});
        return static_cast<int>(vertices.size()) - 1;
    }
    void addTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
    // Two triangles over the corners top-left, top-right, bottom-right,
    // bottom-left. (The software renderer recognises quads in this order as
    // rectangles and copies their texels exactly.)
    void addQuad(const Rect& position, const Rect& uv, Color32 color) {
        const float x0 = position.x, x1 = position.x + position.width;
        const float y0 = position.y, y1 = position.y + position.height;
        const float u0 = uv.x, u1 = uv.x + uv.width, v0 = uv.y, v1 = uv.y + uv.height;
        int i = addVertex({x0, y1}, color, {u0, v1});
        addVertex({x1, y1}, color, {u1, v1});
        addVertex({x1, y0}, color, {u1, v0});
        addVertex({x0, y0}, color, {u0, v0});
        addTriangle(i, i + 1, i + 2);
        addTriangle(i + 2, i + 3, i);
    }
};

}  // namespace engine
