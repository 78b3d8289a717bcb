/*
 * Builds the complete byte image in memory first, then returns the atomic writer's result and
 * error text unchanged.
 */
#include "coloring/level_format/level_file_output.h"

#include "coloring/level_format/level_file_writer.h"
#include "platform/support/atomic_file.h"

namespace coloring {

bool writeLevelFile(const std::filesystem::path& path, const LevelFileData& data, std::string& error) {
    return platform::writeFileAtomically(path, levelFileBytes(data), error);
}

}  // namespace coloring
