/*
 * Hands out one shared atlas for each pair of font path and pixel size, opening the font at that
 * size on first request. atlas looks in its cache, then takes the font bytes from file, which
 * keeps them per path so that several sizes share one load.
 */
#include "engine/ui/font_library.h"

#include <algorithm>

#include "engine/assets.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/runtime.h"

namespace engine {

FontLibrary::~FontLibrary() {
    // Labels may still hold atlases; they keep their glyphs but rasterise no more.
    for (auto& [key, atlas] : atlases_)
        if (atlas) atlas->detach();
    // Fonts are closed only after the atlases are detached, so none of them can ask for a glyph of
    // a closed font.
    if (rasterizer_)
        for (platform::FontId id : opened_) rasterizer_->closeFont(id);
}

FontLibrary* FontLibrary::of(Runtime& rt) { return rt.system<FontLibrary>(); }

const FontLibrary::FontFile& FontLibrary::file(const std::string& fontPath) {
    auto it = files_.find(fontPath);
    if (it != files_.end()) return it->second;
    FontFile& f = files_[fontPath];
    if (resources_.resolve(fontPath, FontAsset::extensions())) {
        if (auto asset = resources_.load<FontAsset>(fontPath)) f.bytes = asset->bytes;
    }
    if (f.bytes.empty()) {
        if (auto bytes = files::readBytes(kFallbackFontFile)) {
            log::warning("font '{}' not found; using {}", fontPath, kFallbackFontFile);
            f.bytes = std::move(*bytes);
        } else {
            log::error("font '{}' not found, and no fallback font at {}", fontPath, kFallbackFontFile);
        }
    }
    f.ok = !f.bytes.empty();
    return f;
}

std::shared_ptr<FontAtlas> FontLibrary::atlas(const std::string& fontPath, int pixelSize) {
    // Clamped before the key is built, so requests for sizes 0 and 1 share one atlas.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    auto key = std::make_pair(fontPath, pixelSize);
    if (auto it = atlases_.find(key); it != atlases_.end()) return it->second;
    // The slot stays null when the font cannot be opened, so later requests return null without
    // another attempt or log line; the destructor skips such slots.
    std::shared_ptr<FontAtlas>& slot = atlases_[key];
    const FontFile& f = file(fontPath);
    if (!f.ok || !rasterizer_) return nullptr;
    std::string error;
    platform::FontId id = rasterizer_->openFont(f.bytes, pixelSize, error);
    if (!id) {
        log::error("font '{}' at {} px: {}", fontPath, pixelSize, error);
        return nullptr;
    }
    opened_.push_back(id);
    slot = std::make_shared<FontAtlas>(*rasterizer_, id, pixelSize);
    return slot;
}

}  // namespace engine
