/*
 * Turns a canvas into PNG bytes with a reduced palette. The pixels are first converted to straight
 * RGBA, then libimagequant picks the colours and maps each pixel to an index, and libpng encodes
 * the indices into a string in memory. When quantization does not succeed, the canvas's own PNG
 * encoding is returned; other failures are thrown as std::runtime_error.
 */
#include "palette_png.h"

#include <libimagequant.h>
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace gen_art {
namespace {

// cairo keeps premultiplied native-endian ARGB; libimagequant wants straight RGBA bytes.
std::vector<std::uint8_t> straight_rgba(const Canvas& canvas) {
    cairo_surface_t* s = canvas.surface();
    // Pending cairo drawing has to reach the pixel memory before it is read directly.
    cairo_surface_flush(s);
    const int w = canvas.width(), h = canvas.height(), stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    std::vector<std::uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        // Rows are stride bytes apart, which may be more than w * 4, so each row address is worked
        // out from the stride.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = row[x];
            const unsigned a = p >> 24;
            std::uint8_t* out = &rgba[(static_cast<size_t>(y) * w + x) * 4];
            // Undoes the premultiplication, rounding to nearest: c = 64 at a = 128 gives (16320 +
            // 64) / 128 = 128. Alpha 0 would divide by zero, so such pixels become 0 in every
            // channel.
            auto un = [a](unsigned c) { return static_cast<std::uint8_t>(a ? (c * 255 + a / 2) / a : 0); };
            out[0] = un((p >> 16) & 0xFF);
            out[1] = un((p >> 8) & 0xFF);
            out[2] = un(p & 0xFF);
            out[3] = static_cast<std::uint8_t>(a);
        }
    }
    return rgba;
}

// One deleter with an overload per handle type serves all three unique_ptrs below.
struct LiqDeleter {
    void operator()(liq_attr* a) const { liq_attr_destroy(a); }
    void operator()(liq_image* i) const { liq_image_destroy(i); }
    void operator()(liq_result* r) const { liq_result_destroy(r); }
};

void append_bytes(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

void flush_nothing(png_structp) {}

// libpng requires that its error handler does not return. Throwing leads to the catch in
// write_indexed, which frees the PNG structs.
[[noreturn]] void png_failed(png_structp, png_const_charp message) {
    throw std::runtime_error(std::string("libpng: ") + message);
}

// The indexed picture as PNG bytes, by libpng. The rows are not filtered (the
// indices of a palette have no order that differences would exploit) and are
// deflated at zlib's strongest level with its largest window and memory.
std::string write_indexed(int w, int h, const liq_palette& palette, const std::vector<std::uint8_t>& indices) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, png_failed, nullptr);
    if (!png) throw std::runtime_error("libpng: cannot start a PNG");
    png_infop info = png_create_info_struct(png);
    std::string bytes;
    try {
        // Checked inside the try so that png is still destroyed when the info struct could not be
        // created.
        if (!info) throw std::runtime_error("libpng: cannot start a PNG");
        png_set_write_fn(png, &bytes, append_bytes, flush_nothing);
        png_set_compression_level(png, 9);
        png_set_compression_mem_level(png, 9);
        png_set_compression_window_bits(png, 15);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, PNG_COLOR_TYPE_PALETTE,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        std::vector<png_color> colours(palette.count);
        std::vector<png_byte> alphas(palette.count);
        // Stays -1 when the palette is fully opaque, and then no tRNS chunk is written. With
        // alphas 0, 255, 128, 255 it ends at 2 and three values are stored; PNG readers take the
        // rest as opaque.
        int lastTranslucent = -1;
        for (unsigned i = 0; i < palette.count; ++i) {
            colours[i] = {palette.entries[i].r, palette.entries[i].g, palette.entries[i].b};
            alphas[i] = palette.entries[i].a;
            if (alphas[i] != 255) lastTranslucent = static_cast<int>(i);
        }
        png_set_PLTE(png, info, colours.data(), static_cast<int>(colours.size()));
        // Only the entries up to the last translucent one need an alpha value.
        if (lastTranslucent >= 0) png_set_tRNS(png, info, alphas.data(), lastTranslucent + 1, nullptr);
        // Writes the palette and transparency chunks, so both have to be set before this call.
        png_write_info(png, info);
        // At 8 bits per index a row is exactly w bytes without padding, so row y starts at y * w.
        for (int y = 0; y < h; ++y) png_write_row(png, const_cast<png_bytep>(&indices[static_cast<size_t>(y) * w]));
        png_write_end(png, nullptr);
    } catch (...) {
        png_destroy_write_struct(&png, &info);
        throw;
    }
    png_destroy_write_struct(&png, &info);
    return bytes;
}

}  // namespace

std::string palette_png(const Canvas& canvas, const PaletteSettings& settings) {
    const int w = canvas.width(), h = canvas.height();
    const std::vector<std::uint8_t> rgba = straight_rgba(canvas);
    std::unique_ptr<liq_attr, LiqDeleter> attr(liq_attr_create());
    if (!attr || liq_set_quality(attr.get(), settings.minQuality, settings.targetQuality) != LIQ_OK ||
        liq_set_max_colors(attr.get(), settings.maxColours) != LIQ_OK)
        throw std::runtime_error("libimagequant: cannot set up the palette");
    // The same picture gives the same palette on every run, so unchanged art is not rewritten.
    liq_set_speed(attr.get(), 3);
    // The image refers to the rgba buffer instead of copying it, so the buffer must live longer.
    // Being declared earlier, it is destroyed later.
    std::unique_ptr<liq_image, LiqDeleter> image(liq_image_create_rgba(attr.get(), rgba.data(), w, h, 0));
    if (!image) throw std::runtime_error("libimagequant: cannot read the picture");
    liq_result* raw = nullptr;
    if (liq_image_quantize(image.get(), attr.get(), &raw) != LIQ_OK) return canvas.png();  // below the floor
    // Takes ownership at once, so the throw below cannot leak the result.
    std::unique_ptr<liq_result, LiqDeleter> result(raw);
    // Light dithering: smooth shading stays smooth, flat fills stay flat.
    liq_set_dithering_level(result.get(), settings.dithering);
    std::vector<std::uint8_t> indices(static_cast<size_t>(w) * h);
    if (liq_write_remapped_image(result.get(), image.get(), indices.data(), indices.size()) != LIQ_OK)
        throw std::runtime_error("libimagequant: cannot map the picture to its palette");
    // Fetched after the remapping, which may still refine the colours. The palette belongs to
    // result, which stays alive until write_indexed has copied the entries.
    const liq_palette* palette = liq_get_palette(result.get());
    return write_indexed(w, h, *palette, indices);
}

}  // namespace gen_art
