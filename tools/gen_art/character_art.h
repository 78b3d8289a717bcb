// The pictures of one character: list thumbnail, dance poses and singing
// pictures, and the jobs that write them for all characters.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <string>
#include <vector>

#include "job_runner.h"

namespace gen_art {

inline constexpr int kThumbnailSize = 256;
inline constexpr int kPoseSize = 600;
// Ground line of pose and singing pictures: every picture of a character
// stands on the same spot, so switching pictures reads as motion.
inline constexpr double kGroundY = 566;

struct CharacterPngs {
    std::string thumbnail;
    std::vector<std::string> poses;    // dance poses 0..3
    std::vector<std::string> singing;  // arrows 1..4
};

// All pictures of character `number` as PNG bytes.
CharacterPngs character_pngs(int number);

// Draws the idle pose of character `number` fitted into the square
// (x, y, size) with a small margin; used by thumbnails, promo art and the
// contact sheet.
void draw_character_fitted(cairo_t* cr, int number, double x, double y, double size);

std::vector<Job> character_jobs(const std::filesystem::path& content_dir);

}  // namespace gen_art
