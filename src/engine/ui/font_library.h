// FontLibrary: the engine's fonts. It reads font files by resource path
// (falling back to DejaVu Sans from the system when a path has no file) and
// keeps one FontAtlas per font and pixel size for the whole run, so every
// label of a font and size shares one texture and no glyph is rasterised twice.
//
//   auto atlas = FontLibrary::of(rt)->atlas("Fonts/Main", 40);
#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine_system.h"
#include "engine/ui/font_atlas.h"
#include "platform/devices/font_rasterizer.h"

namespace engine {

class Resources;

class FontLibrary : public EngineSystem {
public:
    static constexpr const char* kFallbackFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr int kMaxPixelSize = 1024;

    FontLibrary(platform::FontRasterizer* rasterizer, Resources& resources)
        : rasterizer_(rasterizer), resources_(resources) {}
    ~FontLibrary() override;

    // The runtime's library (installed with the engine modules); nullptr when missing.
    static FontLibrary* of(Runtime& rt);

    // The atlas of a font at a pixel size (clamped to 1..kMaxPixelSize);
    // nullptr when neither the font nor the fallback can be opened.
    std::shared_ptr<FontAtlas> atlas(const std::string& fontPath, int pixelSize);
    std::size_t atlasCount() const { return atlases_.size(); }

private:
    struct FontFile {
        std::vector<std::uint8_t> bytes;
        bool ok = false;
    };
    const FontFile& file(const std::string& fontPath);

    platform::FontRasterizer* rasterizer_;
    Resources& resources_;
    std::map<std::string, FontFile> files_;
    std::map<std::pair<std::string, int>, std::shared_ptr<FontAtlas>> atlases_;
    std::vector<platform::FontId> opened_;
};

}  // namespace engine
