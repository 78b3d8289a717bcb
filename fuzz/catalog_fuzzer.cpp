// The coloring catalog JSON: categories or an error, never both, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "coloring/levels/coloring_catalog.h"
#include "coloring/levels/level_data.h"
#include "fuzz_support.h"

// Each input is parsed once as catalog JSON, and the process aborts if an error text arrives
// together with categories or if a category holds an empty level pointer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Kept for its constructor, which turns console logging off; being static, it runs once per
    // process, not per input.
    static fuzz::Scratch quiet("catalog");
    std::string error;
    auto categories = coloring::parseColoringCatalog(std::string_view(reinterpret_cast<const char*>(data), size),
                                                     error);
    if (!error.empty() && !categories.empty()) fuzz::fail("a refused catalog still gave categories");
    for (const auto& category : categories)
        for (const auto& level : category.levels)
            if (!level) fuzz::fail("a catalog category holds an empty level");
    return 0;
}
