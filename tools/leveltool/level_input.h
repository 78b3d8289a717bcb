// Reading the level file a command is given; errors go to stderr.
#pragma once
#include <string>

#include "coloring/level_format/level_file_data.h"

namespace leveltool {

// False (after printing "leveltool COMMAND: ...") when the file cannot be read or parsed.
bool loadLevel(const char* command, const std::string& file, coloring::LevelFileData& out);

// Prints "leveltool COMMAND: message" to stderr and returns 1, the exit code of a failure.
int fail(const char* command, const std::string& message);

}  // namespace leveltool
