// One generated picture: where it goes, its size and how to draw it.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "job_runner.h"

namespace gen_art {

struct ArtItem {
    std::string path;  // below the content folder, with extension
    int width, height;
    std::function<void(cairo_t*, double w, double h)> draw;
};

// One job per item: draw on a transparent canvas, write the PNG if changed.
std::vector<Job> jobs_for(const std::vector<ArtItem>& items, const std::filesystem::path& content_dir);

}  // namespace gen_art
