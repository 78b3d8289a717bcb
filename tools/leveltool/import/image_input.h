// Reading the importer's input pictures and bringing them to working size.
//
//   level_import::RgbImage art;
//   std::string error;
//   if (!level_import::loadImageFile(path, art, error)) fail(error);
//   art = level_import::downscaleToFit(art, 1024);
//
// PNG and JPEG headers are read before decoding, so a picture above
// kMaxInputPixels is refused without allocating its pixels. Transparent
// pixels are laid over white, as a drawing on paper.
#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "leveltool/import/rgb_image.h"

namespace level_import {

inline constexpr std::int64_t kMaxInputPixels = 64'000'000;
inline constexpr std::uintmax_t kMaxInputFileBytes = 256u << 20;

// Width and height from a PNG or JPEG header; false for other formats or a
// header cut short.
bool readImageHeaderSize(std::span<const std::uint8_t> bytes, int& width, int& height);

bool loadImageFile(const std::filesystem::path& path, RgbImage& out, std::string& error);

// Area-averaged reduction so the longer side is at most `maxSide`; smaller
// pictures come back unchanged.
RgbImage downscaleToFit(const RgbImage& image, int maxSide);

// Resampling to an exact size (nearest pixel), for a colour reference that
// does not match its line art.
RgbImage resampleTo(const RgbImage& image, int width, int height);

}  // namespace level_import
