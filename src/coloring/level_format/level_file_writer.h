// Writing a level file: the records become the little-endian byte layout the
// parser reads, and the file is replaced atomically.
//
//   std::string error;
//   if (!coloring::writeLevelFile(data, dir / "fox_bytes", error)) report(error);
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "coloring/level_format/level_file_data.h"

namespace coloring {

// The bytes of a level file. Colour components are stored as 0..255 integers.
std::vector<std::uint8_t> encodeLevelFile(const LevelFileData& data);

// Writes the file atomically; on failure returns false with the reason in `error`.
bool writeLevelFile(const LevelFileData& data, const std::filesystem::path& path, std::string& error);

}  // namespace coloring
