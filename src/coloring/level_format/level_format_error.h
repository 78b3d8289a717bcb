// LevelFormatError: what the level file reader throws when the bytes are not
// a valid level file (truncated, a count the bytes cannot hold, an index out
// of range). The message names what was being read, the byte offset and the
// file size, and is what the loading worker reports as its error text.
#pragma once
#include <stdexcept>
#include <string>

namespace coloring {

class LevelFormatError : public std::runtime_error {
public:
    explicit LevelFormatError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace coloring
