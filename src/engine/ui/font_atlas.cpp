/*
 * Rasterises glyphs on first use, packs them into rows of one image in memory and uploads it when
 * the texture is asked for. glyph finds an entry or has add make it; add asks place for a free
 * spot, and place calls grow when no row fits. Growing makes UVs handed out earlier stale, so
 * running prepare over a whole text first avoids a growth between its glyph calls.
 */
#include "engine/ui/font_atlas.h"

#include <algorithm>
#include <cstring>

#include "engine/assets.h"
#include "engine/log.h"

namespace engine {
namespace {

constexpr int kPadding = 1;  // empty pixels between glyphs

platform::Image blankImage(int w, int h) {
    platform::Image img;
    img.width = w;
    img.height = h;
    // White with zero alpha, so filtering at glyph edges never pulls in black.
    img.rgba.resize(static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 0; i < img.rgba.size(); i += 4) {
        img.rgba[i] = img.rgba[i + 1] = img.rgba[i + 2] = 255;
        img.rgba[i + 3] = 0;
    }
    return img;
}

}  // namespace

FontAtlas::FontAtlas(platform::FontRasterizer& rasterizer, platform::FontId font, int pixelSize)
    : rasterizer_(&rasterizer), font_(font), pixelSize_(pixelSize), metrics_(rasterizer.metrics(font)),
      image_(blankImage(kInitialSize, kInitialSize)), texture_(std::make_shared<Texture>()) {}

FontAtlas::~FontAtlas() = default;

GlyphInfo FontAtlas::glyph(char32_t codepoint) {
    auto it = glyphs_.find(codepoint);
    const Entry& e = it != glyphs_.end() ? it->second : add(codepoint);
    GlyphInfo g = e.info;
    if (g.width > 0 && g.height > 0) {
        // Rows count from the top in the image; UVs count v up.
        const float W = static_cast<float>(image_.width), H = static_cast<float>(image_.height);
        // A 10 by 20 glyph at the top left of a 256 by 256 image gets v = 1 - 20/256 = 0.921875.
        // The size is read after add, which may have grown the image.
        g.uv = {e.x / W, 1.f - (e.y + g.height) / H, g.width / W, g.height / H};
    }
    return g;
}

float FontAtlas::kerning(char32_t left, char32_t right) {
    return rasterizer_ ? static_cast<float>(rasterizer_->kerning(font_, left, right)) : 0.f;
}

void FontAtlas::prepare(const std::u32string& text) {
    for (char32_t c : text)
        if (c != U'\n' && !has(c)) add(c);
}

Texture* FontAtlas::texture() {
    // However many glyphs were added since the last call, they cost one upload.
    if (pixelsChanged_) {
        texture_->setImage(image_);
        pixelsChanged_ = false;
    }
    return texture_.get();
}

FontAtlas::Entry& FontAtlas::add(char32_t codepoint) {
    // The entry exists before anything can fail, so a missing glyph or a full atlas is remembered
    // and not tried again. When the atlas is full the entry keeps its advance but has zero size.
    Entry& e = glyphs_[codepoint];
    platform::GlyphBitmap bitmap;
    if (!rasterizer_ || !rasterizer_->glyph(font_, codepoint, bitmap)) return e;  // no such glyph: an empty one
    ++rasterized_;
    e.info.advance = bitmap.advance;
    e.info.left = bitmap.bearingX;
    e.info.top = bitmap.bearingY;
    if (bitmap.width <= 0 || bitmap.height <= 0) return e;
    int x = 0, y = 0;
    if (!place(bitmap.width, bitmap.height, x, y)) {
        if (!warnedFull_) log::warning("font atlas at {} px is full; some glyphs are left out", pixelSize_);
        warnedFull_ = true;
        return e;
    }
    e.info.width = bitmap.width;
    e.info.height = bitmap.height;
    e.x = x;
    e.y = y;
    for (int row = 0; row < bitmap.height; ++row) {
        std::uint8_t* dst = &image_.rgba[(static_cast<std::size_t>(y + row) * image_.width + x) * 4];
        const std::uint8_t* src = &bitmap.alpha[static_cast<std::size_t>(row) * bitmap.width];
        // Only alpha is written; the colour stays white from blankImage.
        for (int col = 0; col < bitmap.width; ++col) dst[col * 4 + 3] = src[col];
    }
    pixelsChanged_ = true;
    return e;
}

bool FontAtlas::place(int w, int h, int& x, int& y) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        // The first shelf with room wins. In an empty atlas a 10 by 20 glyph opens a shelf at y 0
        // with its next free x at 11; an 8 by 15 glyph then lands at x 11 and moves that to 19.
        for (auto& s : shelves_)
            if (h <= s.height && s.x + w + kPadding <= image_.width) {
                x = s.x;
                y = s.y;
                s.x += w + kPadding;
                return true;
            }
        if (nextShelfY_ + h + kPadding <= image_.height && w + kPadding <= image_.width) {
            shelves_.push_back({nextShelfY_, h, w + kPadding});
            x = 0;
            y = nextShelfY_;
            nextShelfY_ += h + kPadding;
            return true;
        }
        if (!grow(w + kPadding)) return false;
    }
    return false;
}

bool FontAtlas::grow(int needWidth) {
    int w = image_.width, h = image_.height;
    // Taller first, then wider, so the atlas stays roughly square.
    if (needWidth > w || w < h) w *= 2;
    else h *= 2;
    while (w < needWidth) w *= 2;
    // Nothing has been changed yet, so a refusal leaves the atlas usable as it was.
    if (w > kMaxSize || h > kMaxSize) return false;
    platform::Image bigger = blankImage(w, h);
    // Copied row by row because the row length differs once the width has grown. Glyphs keep their
    // pixel positions, so entries and shelves stay valid.
    for (int row = 0; row < image_.height; ++row)
        std::memcpy(&bigger.rgba[static_cast<std::size_t>(row) * w * 4],
                    &image_.rgba[static_cast<std::size_t>(row) * image_.width * 4],
                    static_cast<std::size_t>(image_.width) * 4);
    image_ = std::move(bigger);
    pixelsChanged_ = true;
    ++version_;
    return true;
}

}  // namespace engine
