#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <memory>

#include "platform/sdl/sdl_backends.h"

namespace platform {
namespace {

class SdlFontRasterizer : public FontRasterizer {
public:
    SdlFontRasterizer() {
        if (!TTF_WasInit()) TTF_Init();
    }
    ~SdlFontRasterizer() override {
        for (auto& [id, f] : fonts_) TTF_CloseFont(f.font);
    }

    FontId openFont(const std::vector<std::uint8_t>& fileBytes, int pixelSize, std::string& error) override {
        // TTF reads the font lazily from its stream, so the bytes are kept with it.
        auto bytes = std::make_shared<std::vector<std::uint8_t>>(fileBytes);
        SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
        TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
        if (!font) {
            error = std::string("cannot open font: ") + TTF_GetError();
            return 0;
        }
        FontId id = next_++;
        fonts_[id] = {font, bytes};
        return id;
    }

    void closeFont(FontId id) override {
        auto it = fonts_.find(id);
        if (it == fonts_.end()) return;
        TTF_CloseFont(it->second.font);
        fonts_.erase(it);
    }

    FontMetrics metrics(FontId id) const override {
        auto it = fonts_.find(id);
        if (it == fonts_.end()) return {};
        return {TTF_FontAscent(it->second.font), -TTF_FontDescent(it->second.font), TTF_FontLineSkip(it->second.font)};
    }

    bool glyph(FontId id, char32_t cp, GlyphBitmap& out) override {
        auto it = fonts_.find(id);
        if (it == fonts_.end()) return false;
        TTF_Font* font = it->second.font;
        int minx, maxx, miny, maxy, advance;
        if (TTF_GlyphMetrics32(font, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &advance) != 0) return false;
        out = {};
        out.advance = static_cast<float>(advance);
        SDL_Color white{255, 255, 255, 255};
        SDL_Surface* s = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(cp), white);
        if (!s) return true;  // e.g. a space: metrics only
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(s);
        if (!rgba) return true;
        // The rendered glyph surface spans the font's full line height; its
        // top is the ascent line and x 0 is the pen position.
        out.width = rgba->w;
        out.height = rgba->h;
        out.bearingX = 0;
        out.bearingY = TTF_FontAscent(font);
        out.alpha.resize(static_cast<std::size_t>(rgba->w) * rgba->h);
        for (int y = 0; y < rgba->h; ++y) {
            const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
            for (int x = 0; x < rgba->w; ++x) out.alpha[static_cast<std::size_t>(y) * rgba->w + x] = row[x * 4 + 3];
        }
        SDL_FreeSurface(rgba);
        return true;
    }

    int kerning(FontId id, char32_t left, char32_t right) const override {
        auto it = fonts_.find(id);
        if (it == fonts_.end()) return 0;
        return TTF_GetFontKerningSizeGlyphs32(it->second.font, static_cast<Uint32>(left), static_cast<Uint32>(right));
    }

private:
    struct Entry {
        TTF_Font* font;
        std::shared_ptr<std::vector<std::uint8_t>> bytes;
    };
    std::map<FontId, Entry> fonts_;
    FontId next_ = 1;
};

}  // namespace

std::unique_ptr<FontRasterizer> makeSdlFontRasterizer() { return std::make_unique<SdlFontRasterizer>(); }

}  // namespace platform
