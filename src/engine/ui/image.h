// Image: a textured rectangle (or a plain coloured one without texture),
// tinted by its colour. Options: keep the texture's aspect, 9-slice it with
// a border for buttons and frames, or show only part of it from one side
// (fillAmount, for progress bars).
//
//   { "type": "Image", "texture": "UI/Buttons/Green", "border": [60, 60, 60, 60] }
//   { "type": "Image", "texture": "UI/Progress/Fill", "fillAmount": 0.4 }
#pragma once
#include <array>
#include <vector>

#include "engine/ui/image_geometry.h"
#include "engine/ui/textured_graphic.h"
#include "engine/ui/ui_vertex.h"

namespace engine {

class Image : public TexturedGraphic {
public:
    bool preserveAspect = false;
    // Left, bottom, right, top slice lines in texture pixels; all 0 = not sliced.
    std::array<float, 4> border{};
    float fillAmount = 1;
    FillOrigin fillOrigin = FillOrigin::Left;

    void visitFields(FieldVisitor& v) override;
    void draw(UiDrawContext& context) override;

    // Sizes the rectangle to the texture's pixel size.
    void setNativeSize();

private:
    std::vector<UvTile> quads_;
    UiMesh mesh_;
};

}  // namespace engine
