// Review picture of the coloring sources: every picture's fills with its
// outlines laid over them, in a grid with its name below.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace gen_coloring {

struct SheetEntry {
    std::string label;
    std::filesystem::path colors, lines;
};

// PNG bytes of the sheet. Throws std::runtime_error for a picture it cannot read.
std::string sourceSheetPng(const std::vector<SheetEntry>& entries, int columns = 8, int cell = 300);

}  // namespace gen_coloring
