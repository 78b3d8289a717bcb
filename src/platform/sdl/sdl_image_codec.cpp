#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <csetjmp>
#include <cstring>

#include "platform/detail/jpeg_error_jump.h"
#include "platform/detail/png_memory_reader.h"
#include "platform/devices/image_codec.h"
#include "platform/support/image_probe.h"

namespace platform {
namespace {

// Larger pictures are left to SDL_image, as they were before this path.
constexpr std::uint32_t kMaxCommonSide = 16384;

// The common PNGs (8-bit palette, RGB or RGBA, not interlaced) decoded by
// libpng straight into the RGBA rows, without SDL_image's surface and its
// conversion: the same pixels (palette transparency becomes alpha, a missing
// alpha is opaque) at a fraction of the copying. false leaves the picture to
// SDL_image, for every other kind and for every error, so errors read as before.
bool decodeCommonPng(const std::vector<std::uint8_t>& bytes, Image& out) {
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) return false;
    png_structp png = detail::createQuietPngReader();
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    detail::PngMemoryReader reader{bytes};
    Image image;
    std::vector<png_bytep> rows;
    volatile bool ok = false;
    if (info && setjmp(png_jmpbuf(png)) == 0) {
        png_set_read_fn(png, &reader, detail::readPngMemory);
        png_read_info(png, info);
        png_uint_32 w = 0, h = 0;
        int depth = 0, colour = 0, interlace = 0;
        png_get_IHDR(png, info, &w, &h, &depth, &colour, &interlace, nullptr, nullptr);
        const bool trns = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
        const bool common = depth == 8 && interlace == PNG_INTERLACE_NONE &&
                            (colour == PNG_COLOR_TYPE_PALETTE || colour == PNG_COLOR_TYPE_RGB_ALPHA ||
                             (colour == PNG_COLOR_TYPE_RGB && !trns));
        if (common && w > 0 && h > 0 && w <= kMaxCommonSide && h <= kMaxCommonSide) {
            if (colour == PNG_COLOR_TYPE_PALETTE) png_set_expand(png);  // tRNS entries become alpha
            if (colour != PNG_COLOR_TYPE_RGB_ALPHA) png_set_filler(png, 0xff, PNG_FILLER_AFTER);
            png_read_update_info(png, info);
            if (png_get_rowbytes(png, info) == static_cast<std::size_t>(w) * 4) {
                image.width = static_cast<int>(w);
                image.height = static_cast<int>(h);
                image.rgba.resize(static_cast<std::size_t>(w) * h * 4);
                rows.resize(h);
                for (png_uint_32 y = 0; y < h; ++y) rows[y] = &image.rgba[static_cast<std::size_t>(y) * w * 4];
                png_read_image(png, rows.data());
                ok = true;
            }
        }
    }
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    if (ok) out = std::move(image);
    return ok;
}

// The JPEG decode under a jump point (in a function of its own, see
// readPngInfo in image_probe.cpp): false when libjpeg gave up or the picture
// is not one decodeCommonJpeg takes.
bool readJpegPixels(jpeg_decompress_struct& info, detail::JpegErrorJump& errors, const std::vector<std::uint8_t>& bytes,
                    Image& image) {
    if (setjmp(errors.jump) != 0) return false;
    jpeg_create_decompress(&info);
    // libjpeg's memory source warns when it runs out of bytes (and then
    // makes up the end-of-image marker); it never reads past that marker.
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return false;
    if (info.num_components != 1 && info.num_components != 3) return false;
    if (info.image_width > kMaxCommonSide || info.image_height > kMaxCommonSide) return false;
    info.out_color_space = JCS_EXT_RGBA;  // SDL_image's JCS_RGB, with an opaque alpha after each pixel
    info.quantize_colors = FALSE;
    jpeg_start_decompress(&info);
    const std::size_t stride = static_cast<std::size_t>(info.output_width) * 4;
    image.width = static_cast<int>(info.output_width);
    image.height = static_cast<int>(info.output_height);
    image.rgba.resize(stride * info.output_height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = &image.rgba[stride * info.output_scanline];
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
}

// Grey and colour JPEGs (one or three components) decoded by libjpeg with
// the settings of SDL_image's JPEG loader, so into the same pixels, but with
// libjpeg's warnings heard: SDL_image's own source fills a file cut short
// with end markers and says nothing. CMYK and YCCK pictures, and every
// error, are left to SDL_image (false), so they decode and fail as before.
bool decodeCommonJpeg(const std::vector<std::uint8_t>& bytes, Image& out, std::string& warning) {
    if (bytes.size() < 3 || bytes[0] != 0xff || bytes[1] != 0xd8 || bytes[2] != 0xff) return false;
    jpeg_decompress_struct info{};
    detail::JpegErrorJump errors{};
    detail::useJpegErrorJump(info, errors);
    Image image;
    const bool ok = readJpegPixels(info, errors, bytes, image);
    jpeg_destroy_decompress(&info);
    if (!ok) return false;
    if (errors.endedEarly)
        warning = std::string("the JPEG file is cut short (") + errors.endedEarlyText +
                  "): the part of the picture after the cut is missing";
    out = std::move(image);
    return true;
}

class SdlImageCodec : public ImageCodec {
public:
    SdlImageCodec() { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

    using ImageCodec::decode;
    bool decode(const std::vector<std::uint8_t>& bytes, Image& out, std::string& error, std::string& warning) override {
        warning.clear();
        if (decodeCommonPng(bytes, out) || decodeCommonJpeg(bytes, out, warning)) return true;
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

    bool readSize(const std::vector<std::uint8_t>& bytes, int& width, int& height, std::string& error) override {
        if (probeImageSize(bytes, HeaderCheck::UpToPixels, width, height)) return true;
        // Not a header decode() would get past: its error says why, in its words.
        Image unused;
        if (decode(bytes, unused, error)) {
            width = unused.width;
            height = unused.height;
            return true;
        }
        return false;
    }

    bool encodePng(const Image& image, std::vector<std::uint8_t>& out, std::string& error) override {
        if (image.empty()) {
            error = "cannot encode an empty picture";
            return false;
        }
        // The surface borrows the image's pixels without a copy, and SDL_FreeSurface leaves them
        // alone. The const_cast is there because SDL takes a non-const pointer; saving only reads
        // them.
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
        // The 0 keeps the stream open after saving, so its position can still be asked for.
        int rc = IMG_SavePNG_RW(s, rw, 0);
        Sint64 size = SDL_RWtell(rw);
        SDL_RWclose(rw);
        SDL_FreeSurface(s);
        if (rc != 0 || size <= 0) {
            error = std::string("cannot encode PNG: ") + IMG_GetError();
            return false;
        }
        // The stream position is the length of the PNG. A 100 by 100 picture starts with 50000 +
        // 65536 = 115536 bytes, and the unused tail is cut here.
        buffer.resize(static_cast<std::size_t>(size));
        out = std::move(buffer);
        return true;
    }
};

}  // namespace

std::unique_ptr<ImageCodec> makeSdlImageCodec() { return std::make_unique<SdlImageCodec>(); }

}  // namespace platform
