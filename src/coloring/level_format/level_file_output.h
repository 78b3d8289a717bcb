// Writing a level file to disk, atomically (temp file beside the target,
// flushed, renamed), so a crash or a full disk never leaves half a level file.
//
//   std::string error;
//   if (!writeLevelFile(path, data, error)) fail(error);
#pragma once
#include <filesystem>
#include <string>

#include "coloring/level_format/level_file_data.h"

namespace coloring {

bool writeLevelFile(const std::filesystem::path& path, const LevelFileData& data, std::string& error);

}  // namespace coloring
