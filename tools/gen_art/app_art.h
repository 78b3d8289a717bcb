// The app's own pictures: stars, promo tiles, arrows, buttons, icons,
// popup frame, backgrounds, progress bar and logo (paths in docs/art.md).
#pragma once

#include <filesystem>
#include <vector>

#include "job_runner.h"

namespace gen_art {

std::vector<Job> app_art_jobs(const std::filesystem::path& content_dir);

}  // namespace gen_art
