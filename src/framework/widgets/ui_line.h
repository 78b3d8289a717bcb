// UILine: a graphic that draws a thick polyline through points given in the
// element's own space: a band of half-width `thickness` along each segment,
// rounded ends (half circles of `lineRoundness` triangles) and round joints
// on the outer side of every bend. Every vertex takes the graphic's colour.
//
//   line->SetPoints({{0, 0}, {100, 0}, {100, 80}});   // redrawn before the next frame
//
//   { "type": "framework.UILine", "thickness": 6, "lineRoundness": 8, "color": "#3366FF",
//     "linePoints": [0, 0, 100, 0, 100, 80] }
//
// In a scene the points are one flat list of numbers, x then y. With fewer
// than two distinct points nothing is drawn.
#pragma once
#include <vector>

#include "engine/math.h"
#include "engine/ui/mesh_graphic.h"

namespace Quillon {

class UILine : public engine::MeshGraphic {
public:
    float thickness = 5;    // half-width of the band, radius of the round ends
    int lineRoundness = 8;  // triangles per half circle

    const std::vector<engine::Vec2>& LinePoints() const { return linePoints; }
    // Takes the points, leaving out any point equal to the one before it, and asks for a redraw.
    void SetPoints(const std::vector<engine::Vec2>& newPoints);
    // Asks for a redraw after the points were changed in place.
    void LinePointsUpdated() { markDirty(); }

    // The line's triangles (what the next draw shows).
    void BuildMesh(engine::UiMesh& mesh) const;

    void visitFields(engine::FieldVisitor& v) override;

protected:
    void populateMesh(engine::UiMesh& mesh) override { BuildMesh(mesh); }

private:
    std::vector<engine::Vec2> linePoints;
};

}  // namespace Quillon
