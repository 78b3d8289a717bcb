// Reading the importer's input pictures and bringing them to working size.
//
//   platform::Image art;
//   std::string error;
//   if (!level_import::loadImageFile(path, art, error)) fail(error);
//   art = level_import::downscaleToFit(art, 1024);
//
// Only PNG and JPEG are read. Their headers are read before decoding, so a
// picture above kMaxInputPixels is refused without allocating its pixels. Transparent
// pixels are laid over white, as a drawing on paper.
#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "platform/devices/pixel_image.h"

namespace level_import {

// An opaque black picture to draw into, and writable access to its pixels
// (the importer keeps alpha at 255 throughout).
platform::Image opaqueImage(int width, int height);
inline std::uint8_t* pixelAt(platform::Image& image, int x, int y) {
    return &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
}

inline constexpr std::int64_t kMaxInputPixels = 64'000'000;
inline constexpr std::uintmax_t kMaxInputFileBytes = 256u << 20;

// Width and height as a PNG or JPEG header states them (a side may be zero;
// platform/image_probe.h reads them); false for other formats or a header cut
// short before its size.
bool readImageHeaderSize(std::span<const std::uint8_t> bytes, int& width, int& height);

// Why a picture file could not be read, for callers that explain it to a person.
enum class ImageFileProblem { None, Unreadable, TooLarge, NotAPicture };

// `warning` (when given) is set, else cleared, when the picture was read
// although its file is damaged (a JPEG cut short): the import goes on, and the
// text, naming the file, is for the log and the person who chose it.
bool loadImageFile(const std::filesystem::path& path, platform::Image& out, std::string& error,
                   ImageFileProblem* problem = nullptr, std::string* warning = nullptr);

// The size downscaleToFit gives a width x height picture.
void fittedSize(int width, int height, int maxSide, int& outWidth, int& outHeight);

// Area-averaged reduction so the longer side is at most `maxSide`; smaller
// pictures come back unchanged.
platform::Image downscaleToFit(const platform::Image& image, int maxSide);

// Resampling to an exact size (nearest pixel), for a colour reference that
// does not match its line art.
platform::Image resampleTo(const platform::Image& image, int width, int height);

}  // namespace level_import
