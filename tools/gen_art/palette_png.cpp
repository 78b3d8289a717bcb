#include "palette_png.h"

#include <libdeflate.h>
#include <libimagequant.h>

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
    cairo_surface_flush(s);
    const int w = canvas.width(), h = canvas.height(), stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    std::vector<std::uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = row[x];
            const unsigned a = p >> 24;
            std::uint8_t* out = &rgba[(static_cast<size_t>(y) * w + x) * 4];
            auto un = [a](unsigned c) { return static_cast<std::uint8_t>(a ? (c * 255 + a / 2) / a : 0); };
            out[0] = un((p >> 16) & 0xFF);
            out[1] = un((p >> 8) & 0xFF);
            out[2] = un(p & 0xFF);
            out[3] = static_cast<std::uint8_t>(a);
        }
    }
    return rgba;
}

struct LiqDeleter {
    void operator()(liq_attr* a) const { liq_attr_destroy(a); }
    void operator()(liq_image* i) const { liq_image_destroy(i); }
    void operator()(liq_result* r) const { liq_result_destroy(r); }
};

void append_u32(std::string& out, std::uint32_t v) {
    const char be[4] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                        static_cast<char>(v)};
    out.append(be, 4);
}

// One PNG chunk: length, type, data, CRC of type and data.
void append_chunk(std::string& out, const char type[4], const std::string& data) {
    append_u32(out, static_cast<std::uint32_t>(data.size()));
    const size_t typeAt = out.size();
    out.append(type, 4);
    out += data;
    append_u32(out, libdeflate_crc32(0, out.data() + typeAt, 4 + data.size()));
}

struct DeflateDeleter {
    void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

// The indexed picture as PNG bytes. The rows are not filtered (the indices of a palette
// have no order that differences would exploit) and are deflated at libdeflate's strongest
// level, which finds about 8 % less than zlib's level 9 in these pictures.
std::string write_indexed(int w, int h, const liq_palette& palette, const std::vector<std::uint8_t>& indices) {
    std::string ihdr;
    append_u32(ihdr, static_cast<std::uint32_t>(w));
    append_u32(ihdr, static_cast<std::uint32_t>(h));
    ihdr += std::string{8, 3, 0, 0, 0};  // 8-bit indices, colour type palette, deflate, no filtering, no interlace

    std::string plte, trns;
    int lastTranslucent = -1;
    for (unsigned i = 0; i < palette.count; ++i) {
        const liq_color& c = palette.entries[i];
        plte += static_cast<char>(c.r);
        plte += static_cast<char>(c.g);
        plte += static_cast<char>(c.b);
        trns += static_cast<char>(c.a);
        if (c.a != 255) lastTranslucent = static_cast<int>(i);
    }
    // Only the entries up to the last translucent one need an alpha value.
    trns.resize(static_cast<size_t>(lastTranslucent + 1));

    std::vector<std::uint8_t> rows(static_cast<size_t>(w + 1) * h);
    for (int y = 0; y < h; ++y) {
        std::uint8_t* row = &rows[static_cast<size_t>(y) * (w + 1)];
        row[0] = 0;  // filter type None
        std::copy_n(&indices[static_cast<size_t>(y) * w], w, row + 1);
    }
    std::unique_ptr<libdeflate_compressor, DeflateDeleter> deflate(libdeflate_alloc_compressor(12));
    if (!deflate) throw std::runtime_error("libdeflate: cannot start the compressor");
    std::string idat(libdeflate_zlib_compress_bound(deflate.get(), rows.size()), '\0');
    const size_t packed = libdeflate_zlib_compress(deflate.get(), rows.data(), rows.size(), idat.data(), idat.size());
    if (packed == 0) throw std::runtime_error("libdeflate: the picture did not fit its bound");
    idat.resize(packed);

    std::string png("\x89PNG\r\n\x1a\n", 8);
    append_chunk(png, "IHDR", ihdr);
    append_chunk(png, "PLTE", plte);
    if (!trns.empty()) append_chunk(png, "tRNS", trns);
    append_chunk(png, "IDAT", idat);
    append_chunk(png, "IEND", "");
    return png;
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
    std::unique_ptr<liq_image, LiqDeleter> image(liq_image_create_rgba(attr.get(), rgba.data(), w, h, 0));
    if (!image) throw std::runtime_error("libimagequant: cannot read the picture");
    liq_result* raw = nullptr;
    if (liq_image_quantize(image.get(), attr.get(), &raw) != LIQ_OK) return canvas.png();  // below the floor
    std::unique_ptr<liq_result, LiqDeleter> result(raw);
    // Light dithering: smooth shading stays smooth, flat fills stay flat.
    liq_set_dithering_level(result.get(), settings.dithering);
    std::vector<std::uint8_t> indices(static_cast<size_t>(w) * h);
    if (liq_write_remapped_image(result.get(), image.get(), indices.data(), indices.size()) != LIQ_OK)
        throw std::runtime_error("libimagequant: cannot map the picture to its palette");
    const liq_palette* palette = liq_get_palette(result.get());
    return write_indexed(w, h, *palette, indices);
}

}  // namespace gen_art
