#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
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
        // SDL_ttf renders one glyph on a surface as tall as the line. The pen
        // sits at x 0 and the baseline at the ascent row, except that the
        // surface is widened on the left for a glyph reaching left of the pen
        // and heightened at the top for one rising above the ascent.
        const int ascent = TTF_FontAscent(font);
        const int penX = std::max(0, -minx);
        const int baselineRow = ascent + std::max(0, maxy - ascent);
        auto alphaAt = [&](int x, int y) {
            return static_cast<const std::uint8_t*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3];
        };
        // Keep only the inked box, so the bitmap is tight and its bearings exact.
        int x0 = rgba->w, x1 = -1, y0 = rgba->h, y1 = -1;
        for (int y = 0; y < rgba->h; ++y)
            for (int x = 0; x < rgba->w; ++x)
                if (alphaAt(x, y)) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
        if (x1 >= x0 && y1 >= y0) {
            out.width = x1 - x0 + 1;
            out.height = y1 - y0 + 1;
            out.bearingX = x0 - penX;
            out.bearingY = baselineRow - y0;
            out.alpha.resize(static_cast<std::size_t>(out.width) * out.height);
            for (int y = 0; y < out.height; ++y)
                for (int x = 0; x < out.width; ++x)
                    out.alpha[static_cast<std::size_t>(y) * out.width + x] = alphaAt(x0 + x, y0 + y);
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
