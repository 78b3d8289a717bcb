/*
 * Reads the whole font into memory and passes it to write_output, so an unchanged font is not
 * rewritten.
 */
#include "font_copy.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "job_runner.h"

namespace gen_art {

void copy_font(const std::filesystem::path& font_file, const std::filesystem::path& content_dir) {
    std::ifstream in(font_file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read font " + font_file.string());
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Checked before write_output, so an empty source cannot replace a font already in the content
    // folder.
    if (bytes.empty()) throw std::runtime_error("font file is empty: " + font_file.string());
    write_output(content_dir / "Fonts" / "Main.ttf", bytes);
}

}  // namespace gen_art
