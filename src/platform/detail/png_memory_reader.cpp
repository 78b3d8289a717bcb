/*
 * Feeds libpng from a byte span and keeps its messages silent.
 */
#include "platform/detail/png_memory_reader.h"

#include <cstring>

namespace platform::detail {
namespace {

void quietPngWarning(png_structp, png_const_charp) {}
[[noreturn]] void quietPngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }

}  // namespace

void readPngMemory(png_structp png, png_bytep out, png_size_t n) {
    auto* r = static_cast<PngMemoryReader*>(png_get_io_ptr(png));
    // Comparing with what is left avoids overflow in at + n. With 100 bytes and at 90, asking for
    // 20 fails; png_error does not return.
    if (n > r->bytes.size() - r->at) png_error(png, "truncated");
    std::memcpy(out, r->bytes.data() + r->at, n);
    r->at += n;
}

png_structp createQuietPngReader() {
    return png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, quietPngError, quietPngWarning);
}

}  // namespace platform::detail
