// FontAtlas: the glyphs of one font at one pixel size, rasterised once each
// into a shared texture. The texture starts small and grows (keeping the
// glyphs it has) when new glyphs need room; version() changes when it does,
// since UVs computed before then point to the wrong place.
//
//   atlas.prepare(U"Merhaba");           // rasterises what is missing
//   GlyphInfo g = atlas.glyph(U'M');     // metrics and UVs
//   ctx.addTriangles(atlas.texture(), ...);
#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/text_layout.h"
#include "platform/devices/font_rasterizer.h"
#include "platform/devices/pixel_image.h"

namespace engine {

class Texture;

class FontAtlas : public GlyphSource {
public:
    static constexpr int kInitialSize = 256;
    static constexpr int kMaxSize = 4096;

    FontAtlas(platform::FontRasterizer& rasterizer, platform::FontId font, int pixelSize);
    ~FontAtlas() override;

    GlyphInfo glyph(char32_t codepoint) override;
    float kerning(char32_t left, char32_t right) override;
    platform::FontMetrics metrics() const override { return metrics_; }

    // Rasterises the characters of a text that the atlas does not have yet.
    void prepare(const std::u32string& text);
    bool has(char32_t codepoint) const { return glyphs_.count(codepoint) > 0; }
    // The atlas texture with every glyph so far.
    Texture* texture();

    int pixelSize() const { return pixelSize_; }
    int width() const { return image_.width; }
    int height() const { return image_.height; }
    int version() const { return version_; }
    // How many glyphs were rasterised (each at most once).
    int rasterizedCount() const { return rasterized_; }
    // The font was closed: glyphs not in the atlas yet come back empty.
    void detach() { rasterizer_ = nullptr; }

private:
    struct Entry {
        GlyphInfo info;  // uv left empty: computed from the position and the current size
        int x = 0, y = 0;
    };
    struct Shelf {
        int y, height, x;
    };
    Entry& add(char32_t codepoint);
    bool place(int w, int h, int& x, int& y);
    bool grow(int needWidth);

    platform::FontRasterizer* rasterizer_;
    platform::FontId font_;
    int pixelSize_;
    platform::FontMetrics metrics_;
    std::unordered_map<char32_t, Entry> glyphs_;
    std::vector<Shelf> shelves_;
    int nextShelfY_ = 0;
    platform::Image image_;
    std::shared_ptr<Texture> texture_;
    bool pixelsChanged_ = true;
    int version_ = 0;
    int rasterized_ = 0;
    bool warnedFull_ = false;
};

}  // namespace engine
