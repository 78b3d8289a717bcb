// A PNG's or JPEG's size from its header, read by libpng and libjpeg without
// decoding the pixels. The codec's readSize() and the level importer's check
// of its input pictures both read headers here.
//
//   int width = 0, height = 0;
//   if (!platform::probeImageSize(bytes, platform::HeaderCheck::SizeOnly, width, height)) refuse();
//   if (std::int64_t(width) * height > limit) refuse();   // before anything is allocated for the pixels
#pragma once
#include <cstdint>
#include <span>

namespace platform {

enum class HeaderCheck {
    // The size as the header states it, for refusing a picture by its size
    // alone: libpng reads the signature and the IHDR chunk (its checksum
    // unchecked; a header cut short after the height reads the missing
    // fields as zero), libjpeg the markers up to the frame header's size
    // fields. Nothing after those is read or judged, and a side of zero is
    // reported like any other size, for the caller to refuse.
    SizeOnly,
    // Everything before the pixels as the decoder reads it (every chunk or
    // marker segment before the pixel data, checksums, the libraries' own
    // limits): false for a header the decoder would refuse. Sizes are > 0.
    UpToPixels,
};

// false when the bytes are neither a PNG nor a JPEG header that passes `check`.
// Sizes are never negative.
bool probeImageSize(std::span<const std::uint8_t> bytes, HeaderCheck check, int& width, int& height);

}  // namespace platform
