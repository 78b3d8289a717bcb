// ProceduralTexture: gives the textured graphic on its object (Image,
// RawImage, MeshGraphic) a texture drawn from code when it wakes: a checker,
// diagonal stripes, a vertical gradient, a rounded rectangle or a disc (the
// last two with an optional rim in colorB). With onlyIfMissing, a graphic
// whose "texture" path names an existing file keeps that file, so scenes can
// use packaged art when it is there and still look right without it.
//
//   { "type": "ProceduralTexture", "pattern": "checker", "size": [64, 64], "cell": 16,
//     "colorA": "#ffffff", "colorB": "#ff88cc" }
#pragma once
#include <string>

#include "engine/behaviour.h"
#include "engine/math.h"
#include "platform/devices/pixel_image.h"

namespace engine {

struct PatternSpec {
    std::string pattern = "checker";  // checker, stripes, gradient, roundedRect, disc, solid
    Vec2 size{64, 64};                // pixels
    Color colorA = Color::white();
    Color colorB = Color::black();
    float cell = 8;     // checker square / stripe width, pixels
    float radius = 16;  // corner radius of roundedRect, pixels
    float line = 0;     // rim width in colorB (roundedRect, disc), pixels
};

// The pattern's pixels; false with an empty image for an unknown pattern name.
bool makePatternImage(const PatternSpec& spec, platform::Image& out);

class ProceduralTexture : public Behaviour {
public:
    PatternSpec spec;
    bool onlyIfMissing = false;

    void visitFields(FieldVisitor& v) override;
    void awake() override;
};

}  // namespace engine
