#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/image_codec.h"

namespace platform {
namespace {

class SdlImageCodec : public ImageCodec {
public:
    SdlImageCodec() { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

    bool decode(const std::vector<std::uint8_t>& bytes, Image& out, std::string& error) override {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        if (!rw) {
            error = std::string("cannot decode picture: ") + SDL_GetError();
            return false;
        }
        // PNG and JPEG only, by their own loaders: letting SDL_image guess
        // would hand other bytes to every format it knows (SVG, TGA, ...).
        SDL_Surface* s = nullptr;
        bool known = true;
        if (IMG_isPNG(rw)) s = IMG_LoadPNG_RW(rw);
        else if (IMG_isJPG(rw)) s = IMG_LoadJPG_RW(rw);
        else known = false;
        SDL_RWclose(rw);
        if (!s) {
            error = known ? std::string("cannot decode picture: ") + IMG_GetError()
                          : std::string("cannot decode picture: not a PNG or JPEG file");
            return false;
        }
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(s);
        if (!rgba) {
            error = std::string("cannot convert picture: ") + SDL_GetError();
            return false;
        }
        out.width = rgba->w;
        out.height = rgba->h;
        out.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(&out.rgba[static_cast<std::size_t>(y) * rgba->w * 4],
                        static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch, rgba->w * 4);
        SDL_FreeSurface(rgba);
        return true;
    }

    bool encodePng(const Image& image, std::vector<std::uint8_t>& out, std::string& error) override {
        if (image.empty()) {
            error = "cannot encode an empty picture";
            return false;
        }
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                                            image.height, 32, image.width * 4,
                                                            SDL_PIXELFORMAT_ABGR8888);
        if (!s) {
            error = SDL_GetError();
            return false;
        }
        // Encode into a growing memory buffer.
        std::vector<std::uint8_t> buffer(static_cast<std::size_t>(image.width) * image.height * 5 + 65536);
        SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
        int rc = IMG_SavePNG_RW(s, rw, 0);
        Sint64 size = SDL_RWtell(rw);
        SDL_RWclose(rw);
        SDL_FreeSurface(s);
        if (rc != 0 || size <= 0) {
            error = std::string("cannot encode PNG: ") + IMG_GetError();
            return false;
        }
        buffer.resize(static_cast<std::size_t>(size));
        out = std::move(buffer);
        return true;
    }
};

}  // namespace

std::unique_ptr<ImageCodec> makeSdlImageCodec() { return std::make_unique<SdlImageCodec>(); }

}  // namespace platform
