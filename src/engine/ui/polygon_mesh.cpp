/*
 * Builds a polygon or star as a triangle fan sized to the rectangle it is drawn in, and leaves
 * checking, caching and sending to MeshGraphic. Only a changed rectangle triggers regeneration
 * here, so code that alters the fields must call markDirty() itself.
 */
#include "engine/ui/polygon_mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/input_limits.h"
#include "engine/ui/ui_draw_context.h"

namespace engine {
namespace {

// Wraps h to 0..1 and goes round the colour circle: 0 gives red, 1/3 green.
Color hue(float h) {
    h = h - std::floor(h);
    auto ch = [&](float offset) {
        float k = std::fmod(offset + h * 6.f, 6.f);
        return 1.f - std::clamp(std::min(k, 4.f - k), 0.f, 1.f);
    };
    return {ch(5), ch(3), ch(1), 1};
}

}  // namespace

void PolygonMesh::visitFields(FieldVisitor& v) {
    MeshGraphic::visitFields(v);
    v.field("points", points, limits::kMeshPoints);
    v.field("innerRatio", innerRatio);
    v.field("rotation", rotation);
    v.field("centerColor", centerColor);
    v.field("rimColor", rimColor);
    v.field("rainbow", rainbow);
}

void PolygonMesh::draw(UiDrawContext& context) {
    // populateMesh() gets no context, so the rectangle is handed over through builtFor_ before the
    // base class draws.
    if (!(context.localRect() == builtFor_)) {
        builtFor_ = context.localRect();
        markDirty();
    }
    MeshGraphic::draw(context);
}

void PolygonMesh::populateMesh(UiMesh& mesh) {
    mesh.clear();
    const int tips = std::clamp(points, 3, static_cast<int>(limits::kMeshPoints.value));
    const bool star = innerRatio < 1;
    const int corners = star ? tips * 2 : tips;
    const Vec2 c = builtFor_.center();
    const float radius = std::min(builtFor_.width, builtFor_.height) / 2;
    // Leaves the mesh empty, and keeps the UV division below from dividing by zero.
    if (!(radius > 0)) return;
    const int centre = mesh.addVertex(c, Color32::from(centerColor), {0.5f, 0.5f});
    for (int i = 0; i < corners; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(corners);
        float angle = rotation * 3.14159265f / 180.f + t * 2 * 3.14159265f;
        float r = (star && i % 2 == 1) ? radius * std::max(0.f, innerRatio) : radius;
        Vec2 p{c.x + std::cos(angle) * r, c.y + std::sin(angle) * r};
        Color rim = rainbow ? hue(t) : rimColor;
        Vec2 uv{0.5f + (p.x - c.x) / (2 * radius), 0.5f + (p.y - c.y) / (2 * radius)};
        mesh.addVertex(p, Color32::from(rim), uv);
    }
    // The modulo closes the fan: with 10 corners the last triangle is 0, 10, 1.
    for (int i = 0; i < corners; ++i) mesh.addTriangle(centre, centre + 1 + i, centre + 1 + (i + 1) % corners);
}

}  // namespace engine
