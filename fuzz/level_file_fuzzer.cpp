// The binary level file reader: any bytes give data or an error, never a bad
// read or a huge allocation, and what it accepts the writer writes back into
// bytes that read again to the same bytes.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "coloring/level_format/level_file_reader.h"
#include "coloring/level_format/level_file_writer.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    coloring::LevelFileData parsed;
    std::string error;
    if (!coloring::parseLevelFile(std::span(data, size), parsed, error)) {
        if (error.empty()) fuzz::fail("a refused level file gave no error text");
        return 0;
    }
    const auto written = coloring::levelFileBytes(parsed);
    coloring::LevelFileData again;
    if (!coloring::parseLevelFile(written, again, error)) fuzz::fail("the writer's bytes do not read back");
    if (coloring::levelFileBytes(again) != written) fuzz::fail("the level file does not survive a write and read");
    return 0;
}
