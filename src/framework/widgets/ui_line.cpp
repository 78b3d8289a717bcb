/*
 * Builds a polyline's mesh from separate pieces: a cap at each end, a band for each segment and a
 * sector at each bend. Each piece adds its own vertices and shares none with its neighbours, so
 * bands simply overlap on the inner side of a bend. Repeated points are removed before directions
 * are computed. Changing the points through SetPoints or the fields marks the graphic dirty.
 */
#include "framework/widgets/ui_line.h"

#include <algorithm>
#include <cmath>

namespace Quillon {
namespace {

constexpr float kPi = 3.14159265358979f;

// A zero vector stays zero, which avoids a division by zero.
engine::Vec2 normalized(engine::Vec2 v) {
    const float length = v.length();
    return length > 0 ? v / length : engine::Vec2{};
}

// The direction rotated a quarter turn counter-clockwise.
engine::Vec2 leftOf(engine::Vec2 d) { return {-d.y, d.x}; }

float cross(engine::Vec2 a, engine::Vec2 b) { return a.x * b.y - a.y * b.x; }
float dot(engine::Vec2 a, engine::Vec2 b) { return a.x * b.x + a.y * b.y; }

// Drops only consecutive duplicates, so a closed line may return to its first point.
std::vector<engine::Vec2> withoutRepeats(const std::vector<engine::Vec2>& points) {
    std::vector<engine::Vec2> out;
    out.reserve(points.size());
    for (const engine::Vec2& p : points)
        if (out.empty() || !(out.back() == p)) out.push_back(p);
    return out;
}

struct LineMesh {
    engine::UiMesh& mesh;
    float radius;
    engine::Color32 color = engine::Color32::from(engine::Color::white());

    int vertex(engine::Vec2 p) { return mesh.addVertex(p, color, {0, 0}); }

    // A fan of `steps` triangles around centre, from angle start over sweep (radians).
    void sector(engine::Vec2 centre, float start, float sweep, int steps) {
        const int c = vertex(centre);
        for (int i = 0; i <= steps; ++i) {
            const float a = start + sweep * static_cast<float>(i) / static_cast<float>(steps);
            vertex({centre.x + std::cos(a) * radius, centre.y + std::sin(a) * radius});
        }
        // The rim has steps + 1 vertices after the centre: with c = 0 and two steps the triangles
        // are 0, 1, 2 and 0, 2, 3.
        for (int i = 0; i < steps; ++i) mesh.addTriangle(c, c + 1 + i, c + 2 + i);
    }

    // A half circle at p bulging towards `outward`.
    void cap(engine::Vec2 p, engine::Vec2 outward, int steps) {
        // For outward (1, 0) side is (0, -1), so the sweep runs from -90 through 0 to 90 degrees.
        const engine::Vec2 side = leftOf(outward) * -1.f;  // start on the right, sweep through outward
        sector(p, std::atan2(side.y, side.x), kPi, steps);
    }

    // From (0, 0) to (10, 0) with radius 5 the corners are (0, 5), (10, 5), (10, -5) and (0, -5),
    // split along the diagonal from the first to the third.
    void band(engine::Vec2 a, engine::Vec2 b) {
        const engine::Vec2 n = leftOf(normalized(b - a)) * radius;
        const int i = vertex(a + n);
        vertex(b + n);
        vertex(b - n);
        vertex(a - n);
        mesh.addTriangle(i, i + 1, i + 2);
        mesh.addTriangle(i + 2, i + 3, i);
    }
};

}  // namespace

void UILine::visitFields(engine::FieldVisitor& v) {
    MeshGraphic::visitFields(v);
    v.field("thickness", thickness);
    v.field("lineRoundness", lineRoundness);
    // The visitor may read or replace the flat list, so the points are rebuilt from it afterwards.
    // A last number without a partner is dropped.
    std::vector<float> flat;
    flat.reserve(linePoints.size() * 2);
    for (const engine::Vec2& p : linePoints) flat.insert(flat.end(), {p.x, p.y});
    v.field("linePoints", flat);
    linePoints.clear();
    for (std::size_t i = 0; i + 1 < flat.size(); i += 2) linePoints.push_back({flat[i], flat[i + 1]});
    markDirty();
}

void UILine::SetPoints(const std::vector<engine::Vec2>& newPoints) {
    linePoints = withoutRepeats(newPoints);
    markDirty();
}

void UILine::BuildMesh(engine::UiMesh& mesh) const {
    mesh.clear();
    // Points changed in place may repeat; a repeated point has no direction.
    const std::vector<engine::Vec2> points = withoutRepeats(linePoints);
    if (points.size() < 2) return;
    const int steps = std::max(1, lineRoundness);
    LineMesh line{mesh, thickness};

    line.cap(points[0], normalized(points[0] - points[1]), steps);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        if (i > 0) {
            // The joint at points[i]: a sector on the outer side of the turn,
            // between the two bands' edges there.
            const engine::Vec2 in = normalized(points[i] - points[i - 1]);
            const engine::Vec2 out = normalized(points[i + 1] - points[i]);
            const float turn = std::atan2(cross(in, out), dot(in, out));  // signed, counter-clockwise positive
            if (std::fabs(turn) > 1e-4f) {
                // A left turn opens the gap on the right side, and a right turn on the left.
                const engine::Vec2 outer = leftOf(in) * (turn > 0 ? -1.f : 1.f);
                // The step count follows the share of a half circle: 8 steps and a 90 degree turn
                // give 4. The small subtraction keeps rounding error from adding a fifth.
                const int sectorSteps = std::max(
                    1, static_cast<int>(std::ceil(static_cast<float>(steps) * std::fabs(turn) / kPi - 1e-4f)));
                // Rotating the incoming band's outer normal by turn gives the outgoing band's, so
                // the sector closes the gap exactly.
                line.sector(points[i], std::atan2(outer.y, outer.x), turn, sectorSteps);
            }
        }
        line.band(points[i], points[i + 1]);
    }
    const std::size_t last = points.size() - 1;
    line.cap(points[last], normalized(points[last] - points[last - 1]), steps);
}

}  // namespace Quillon
