// RawImage: a texture shown through a UV rectangle. UVs beyond 0..1 repeat
// the texture (a uvRect of [0, 0, 4, 2] shows it 4 x 2 times), which the
// device cannot do itself, so the quad is cut into one tile per repeat.
//
//   { "type": "RawImage", "texture": "Patterns/Dots", "uvRect": [0, 0, 4, 2] }
#pragma once
#include <vector>

#include "engine/ui/textured_graphic.h"
#include "engine/ui/ui_vertex.h"
#include "engine/ui/uv_repeat.h"

namespace engine {

class RawImage : public TexturedGraphic {
public:
    // x, y, width, height in texture units, v up.
    Rect uvRect{0, 0, 1, 1};

    void visitFields(FieldVisitor& v) override;
    void draw(UiDrawContext& context) override;

    // The quads drawn for a rectangle: one per repeat of the texture.
    void buildQuads(const Rect& local, std::vector<UvTile>& out);

private:
    std::vector<UvTile> quads_;
    UiMesh mesh_;
};

}  // namespace engine
