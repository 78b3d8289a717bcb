// Review picture of the coloring book: every picture in a grid with its name
// below; a source's fills get its outlines laid over them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace gen_coloring {

struct SheetEntry {
    std::string label;
    std::filesystem::path colors, lines;  // lines may be empty: colors is the whole picture
};

// PNG bytes of the sheet. Throws std::runtime_error for a picture it cannot read.
std::string sourceSheetPng(const std::vector<SheetEntry>& entries, int columns = 8, int cell = 300);

}  // namespace gen_coloring
