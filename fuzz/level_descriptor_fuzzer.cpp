// The level descriptor (id line, resources path line) read through the
// resources, as the catalog's levels read it.
#include <cstddef>
#include <cstdint>

#include "coloring/levels/level_data.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::Scratch scratch("level_descriptor");
    static auto rt = fuzz::makeRuntime(scratch);
    fuzz::writeFile(scratch.res() / "Levels/fuzzed.txt", data, size);
    coloring::LevelData level;
    level.levelFile = "Levels/fuzzed";
    const bool loadable = level.IsLoadable();
    if (level.Id().size() > size) fuzz::fail("the id is longer than the descriptor");
    if (level.ResourcesPath().size() > size) fuzz::fail("the resources path is longer than the descriptor");
    if (!loadable && !level.ResourcesPath().empty()) fuzz::fail("an unloadable level kept a path");
    return 0;
}
