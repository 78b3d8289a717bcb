// Puts the label font into the content folder as Fonts/Main.ttf.
#pragma once

#include <filesystem>

namespace gen_art {

// Throws std::runtime_error when the source cannot be read or written.
void copy_font(const std::filesystem::path& font_file, const std::filesystem::path& content_dir);

}  // namespace gen_art
