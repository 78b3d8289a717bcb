// PolygonMesh: a generated mesh graphic that draws a regular polygon or star
// as a fan around its centre, fitted into the object's rectangle: a centre
// colour blending into the rim, the rim either one colour or the colours of
// the rainbow around the circle.
//
//   { "type": "PolygonMesh", "points": 5, "innerRatio": 0.45, "rainbow": true, "centerColor": "#ffffff" }
#pragma once
#include "engine/ui/mesh_graphic.h"

namespace engine {

class PolygonMesh : public MeshGraphic {
public:
    int points = 5;        // corners (a star has as many tips)
    float innerRatio = 1;  // radius of the in-between corners; 1 = polygon, < 1 = star
    float rotation = 90;   // degrees of the first tip, counter-clockwise from +x
    Color centerColor = Color::white();
    Color rimColor = Color::white();
    bool rainbow = false;

    void visitFields(FieldVisitor& v) override;
    void draw(UiDrawContext& context) override;

protected:
    void populateMesh(UiMesh& mesh) override;

private:
    Rect builtFor_{0, 0, -1, -1};
};

}  // namespace engine
