/*
 * Paints an image pixel by pixel from a named pattern and hands it to the textured graphic on the
 * same object. Waking looks for the graphic first, then decides whether its own file is kept, and
 * only then paints, so no pixels are computed without a taker. The two shapes go through a signed
 * distance that becomes edge coverage, which gives them soft edges about a pixel wide; the other
 * patterns choose or blend the two colours directly.
 */
#include "engine/ui/procedural_texture.h"

#include <algorithm>
#include <cmath>

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/ui/textured_graphic.h"

namespace engine {
namespace {

Color mix(const Color& a, const Color& b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

// Coverage of a pixel by a shape whose signed distance at its centre is d (negative inside).
float coverage(float d) { return std::clamp(0.5f - d, 0.f, 1.f); }

float roundedRectDistance(float x, float y, float w, float h, float r) {
    // A radius above half the shorter side would make the corner arcs overlap, so it is cut to
    // that. The fabs below folds the four corners into one: for 64 x 64 and radius 16, the point
    // (0.5, 0.5) gives qx = qy = 15.5, so 21.9 - 16 = 5.9 pixels outside.
    r = std::min({r, w / 2, h / 2});
    float qx = std::fabs(x - w / 2) - (w / 2 - r), qy = std::fabs(y - h / 2) - (h / 2 - r);
    float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
    return outside + std::min(std::max(qx, qy), 0.f) - r;
}

// A filled shape in colorA with an optional rim of colorB, from its distance field.
Color shaded(const PatternSpec& s, float d) {
    Color fill = s.colorA;
    if (s.line > 0) fill = mix(s.colorB, s.colorA, coverage(d + s.line));
    fill.a *= coverage(d);
    return fill;
}

}  // namespace

bool makePatternImage(const PatternSpec& s, platform::Image& out) {
    out = {};
    const int w = std::clamp(static_cast<int>(s.size.x), 1, 4096), h = std::clamp(static_cast<int>(s.size.y), 1, 4096);
    // At least one pixel, so that the divisions by cell stay defined.
    const float cell = std::max(1.f, s.cell);
    auto pick = [&](float x, float y) -> Color {
        if (s.pattern == "solid") return s.colorA;
        if (s.pattern == "checker")
            return (static_cast<int>(std::floor(x / cell)) + static_cast<int>(std::floor(y / cell))) % 2 == 0
                       ? s.colorA
                       : s.colorB;
        if (s.pattern == "stripes") return static_cast<int>(std::floor((x + y) / cell)) % 2 == 0 ? s.colorA : s.colorB;
        // Dividing by h - 1 puts the last row at t = 1; a single row has no span and takes colorA.
        if (s.pattern == "gradient") return mix(s.colorA, s.colorB, h > 1 ? y / static_cast<float>(h - 1) : 0.f);
        if (s.pattern == "roundedRect")
            return shaded(s, roundedRectDistance(x + 0.5f, y + 0.5f, float(w), float(h), s.radius));
        if (s.pattern == "disc") {
            float r = std::min(w, h) / 2.f;
            return shaded(s, std::hypot(x + 0.5f - w / 2.f, y + 0.5f - h / 2.f) - r);
        }
        return Color::clear();
    };
    static const char* kKnown[] = {"solid", "checker", "stripes", "gradient", "roundedRect", "disc"};
    // Checked before any pixels are allocated, so an unknown name leaves the image empty, as reset
    // above.
    if (std::none_of(std::begin(kKnown), std::end(kKnown), [&](const char* k) { return s.pattern == k; })) return false;
    out.width = w;
    out.height = h;
    out.rgba.resize(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Color c = pick(static_cast<float>(x), static_cast<float>(y));
            std::uint8_t* p = &out.rgba[(static_cast<std::size_t>(y) * w + x) * 4];
            p[0] = c.r8();
            p[1] = c.g8();
            p[2] = c.b8();
            p[3] = c.a8();
        }
    return true;
}

void ProceduralTexture::visitFields(FieldVisitor& v) {
    v.field("pattern", spec.pattern);
    v.field("size", spec.size);
    v.field("colorA", spec.colorA);
    v.field("colorB", spec.colorB);
    v.field("cell", spec.cell);
    v.field("radius", spec.radius);
    v.field("line", spec.line);
    v.field("onlyIfMissing", onlyIfMissing);
}

void ProceduralTexture::awake() {
    auto* graphic = object().getComponent<TexturedGraphic>();
    if (!graphic) {
        log::warning("ProceduralTexture on '{}': no image, raw image or mesh graphic to give it to", object().path());
        return;
    }
    if (onlyIfMissing && !graphic->texture.empty() &&
        Runtime::current().resources().resolve(graphic->texture, Texture::extensions()))
        return;
    platform::Image image;
    if (!makePatternImage(spec, image)) {
        log::warning("ProceduralTexture on '{}': unknown pattern '{}'", object().path(), spec.pattern);
        return;
    }
    graphic->setTexture(std::make_shared<Texture>(std::move(image)));
}

}  // namespace engine
