#include "coloring/picture/highlight_pattern.h"

#include "engine/ui/procedural_texture.h"
#include "platform/devices/pixel_image.h"

namespace coloring {

std::shared_ptr<engine::Texture> makeHighlightPattern() {
    engine::PatternSpec spec;
    spec.pattern = "stripes";
    spec.size = {384, 384};  // a multiple of the stripe period (2 cells); large tiles keep repeat seams rare
    spec.cell = 6;
    spec.colorA = engine::Color::white();
    spec.colorB = {0.78f, 0.84f, 0.95f, 1};
    platform::Image image;
    if (!engine::makePatternImage(spec, image)) return nullptr;
    return std::make_shared<engine::Texture>(std::move(image));
}

}  // namespace coloring
