// Outline: an effect on a graphic's object. Before the graphic's own
// triangles, the same geometry is drawn four more times in the outline
// colour, moved by (±x, ±y) of effectDistance (canvas units), so the graphic
// shows a rim (most useful on text labels).
//
//   { "type": "Outline", "effectColor": "#000000", "effectDistance": [2, -2] }
#pragma once
#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class Outline : public Component {
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vec2 effectDistance{1, -1};
    // Multiply the outline's alpha by each vertex's own alpha (soft glyph edges stay soft).
    bool useGraphicAlpha = true;
    bool enabled = true;

    void visitFields(FieldVisitor& v) override {
        v.field("effectColor", effectColor);
        v.field("effectDistance", effectDistance);
        v.field("useGraphicAlpha", useGraphicAlpha);
        v.field("enabled", enabled);
    }
};

}  // namespace engine
