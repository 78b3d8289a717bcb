#include "coloring/level_format/level_file_output.h"

#include "coloring/level_format/level_file_writer.h"
#include "engine/files.h"

namespace coloring {

bool writeLevelFile(const std::filesystem::path& path, const LevelFileData& data, std::string& error) {
    return engine::files::writeBytesAtomic(path, levelFileBytes(data), error);
}

}  // namespace coloring
