// The dance of each character: an animation controller (see
// docs/animation-format.md) that cycles the four pose pictures "Image1" ..
// "Image4" under the animated object and bobs, squashes and sways it, in
// step with the 120 BPM music (loops of one or two bars).
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <vector>

#include "job_runner.h"

namespace gen_art {

inline constexpr double kBeatSeconds = 0.5;  // 120 beats per minute

nlohmann::ordered_json dance_for(int number);

std::vector<Job> dance_jobs(const std::filesystem::path& content_dir);

}  // namespace gen_art
