/*
 * Turns a file name into parsed level data by a folder check, a read and a parse, stopping at the
 * first step that fails with one line on stderr.
 */
#include "level_input.h"

#include <cstdio>
#include <filesystem>

#include "coloring/level_format/level_file_reader.h"
#include "engine/files.h"

namespace leveltool {

int fail(const char* command, const std::string& message) {
    std::fprintf(stderr, "leveltool %s: %s\n", command, message.c_str());
    return 1;
}

bool loadLevel(const char* command, const std::string& file, coloring::LevelFileData& out) {
    // With an error code, is_directory does not throw; a missing path counts as no folder and goes
    // on to the read.
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec)) {
        fail(command, "'" + file + "' is a folder, not a level file");
        return false;
    }
    auto bytes = engine::files::readBytes(file);
    if (!bytes) {
        fail(command, "cannot read '" + file + "'");
        return false;
    }
    std::string error;
    if (!coloring::parseLevelFile(*bytes, out, error)) {
        fail(command, "'" + file + "': " + error);
        return false;
    }
    return true;
}

}  // namespace leveltool
