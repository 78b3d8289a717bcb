// libpng reading from bytes in memory, silently: an error jumps back to the
// caller's setjmp point (png_jmpbuf), warnings are dropped. For the platform's
// picture code (the header probe and the codec).
#pragma once
#include <png.h>

#include <cstddef>
#include <cstdint>
#include <span>

namespace platform::detail {

struct PngMemoryReader {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;  // bytes handed to libpng so far
};

// libpng's read function over the PngMemoryReader given to png_set_read_fn;
// asking for more than is left is an error.
void readPngMemory(png_structp png, png_bytep out, png_size_t n);

// A read struct whose errors jump and whose warnings say nothing; nullptr when
// libpng cannot make one.
png_structp createQuietPngReader();

}  // namespace platform::detail
