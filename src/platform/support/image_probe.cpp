#include "platform/support/image_probe.h"

#include <algorithm>
#include <array>
#include <csetjmp>

#include <jerror.h>

#include "platform/detail/jpeg_error_jump.h"
#include "platform/detail/png_memory_reader.h"

namespace platform {
namespace {

// png_read_info under a jump point: false when libpng gave up. The jump
// point is in a function of its own, so that the callers' locals keep their
// values after a jump.
bool readPngInfo(png_structp png, png_infop info, detail::PngMemoryReader& reader) {
    if (setjmp(png_jmpbuf(png)) != 0) return false;
    png_set_read_fn(png, &reader, detail::readPngMemory);
    png_read_info(png, info);
    return true;
}

bool pngWholeHeaderSize(std::span<const std::uint8_t> bytes, int& width, int& height) {
    png_structp png = detail::createQuietPngReader();
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    detail::PngMemoryReader reader{bytes};
    bool ok = info && readPngInfo(png, info, reader);
    if (ok) {
        width = static_cast<int>(png_get_image_width(png, info));
        height = static_cast<int>(png_get_image_height(png, info));
        ok = width > 0 && height > 0;
    }
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    return ok;
}

constexpr std::size_t kPngSizeEnd = 24;           // signature, IHDR's length and name, width, height
constexpr std::size_t kPngIhdrEnd = 33;           // then bit depth, colour type, three methods, checksum
constexpr png_uint_32 kPngIhdrName = 0x49484452;  // "IHDR"

// libpng is given the signature and IHDR and nothing more, so it stops right
// after IHDR. Once it has read IHDR whole it has stored the size, also when its
// own check then refuses the fields (a side of zero, a bit depth it does not
// know): judging those is the decoder's business, the size is what was asked.
bool pngStatedSize(std::span<const std::uint8_t> bytes, int& width, int& height) {
    std::array<std::uint8_t, kPngIhdrEnd> head{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), head.size()), head.begin());
    png_structp png = detail::createQuietPngReader();
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    detail::PngMemoryReader reader{
        std::span<const std::uint8_t>(head).first(bytes.size() < kPngSizeEnd ? bytes.size() : kPngIhdrEnd)};
    bool ok = false;
    if (info) {
        png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
        readPngInfo(png, info, reader);  // always stops short: nothing follows IHDR here
        ok = reader.at == kPngIhdrEnd && png_get_io_chunk_type(png) == kPngIhdrName;
    }
    if (ok) {
        width = static_cast<int>(png_get_image_width(png, info));
        height = static_cast<int>(png_get_image_height(png, info));
    }
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    return ok;
}

// A source that ends where the bytes end. libjpeg's memory source goes on with
// made-up end-of-image markers, which a frame header cut short would take for
// its size fields.
void jpegSourceNoOp(j_decompress_ptr) {}
boolean jpegSourceEnded(j_decompress_ptr info) {
    ERREXIT(info, JERR_INPUT_EOF);
    return FALSE;
}
void jpegSourceSkip(j_decompress_ptr info, long count) {
    if (count <= 0) return;
    jpeg_source_mgr* src = info->src;
    if (static_cast<unsigned long>(count) > src->bytes_in_buffer) ERREXIT(info, JERR_INPUT_EOF);
    src->next_input_byte += count;
    src->bytes_in_buffer -= static_cast<std::size_t>(count);
}

// jpeg_read_header under a jump point (see readPngInfo); `strict` replaces
// libjpeg's memory source when given.
bool readJpegHeader(jpeg_decompress_struct& info, detail::JpegErrorJump& errors, std::span<const std::uint8_t> bytes,
                    jpeg_source_mgr* strict) {
    if (setjmp(errors.jump) != 0) return false;
    jpeg_create_decompress(&info);
    if (strict) {
        strict->next_input_byte = bytes.data();
        strict->bytes_in_buffer = bytes.size();
        strict->init_source = jpegSourceNoOp;
        strict->fill_input_buffer = jpegSourceEnded;
        strict->skip_input_data = jpegSourceSkip;
        strict->resync_to_restart = jpeg_resync_to_restart;
        strict->term_source = jpegSourceNoOp;
        info.src = strict;
    } else {
        jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    }
    return jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK;
}

bool jpegSize(std::span<const std::uint8_t> bytes, HeaderCheck check, int& width, int& height) {
    jpeg_decompress_struct info{};
    detail::JpegErrorJump errors{};
    detail::useJpegErrorJump(info, errors);
    jpeg_source_mgr strict{};
    const bool whole = readJpegHeader(info, errors, bytes, check == HeaderCheck::SizeOnly ? &strict : nullptr);
    // The frame header holds height, width, then the component count: a count
    // read means both sides were read whole, whatever libjpeg made of them.
    const bool ok = check == HeaderCheck::SizeOnly ? info.num_components > 0
                                                   : whole && info.image_width > 0 && info.image_height > 0;
    if (ok) {
        width = static_cast<int>(info.image_width);
        height = static_cast<int>(info.image_height);
    }
    jpeg_destroy_decompress(&info);
    return ok;
}

}  // namespace

bool probeImageSize(std::span<const std::uint8_t> bytes, HeaderCheck check, int& width, int& height) {
    if (bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0)
        return check == HeaderCheck::SizeOnly ? pngStatedSize(bytes, width, height)
                                              : pngWholeHeaderSize(bytes, width, height);
    return jpegSize(bytes, check, width, height);
}

}  // namespace platform
