// Runs independent jobs on a few threads. Each job draws and writes its own
// files, so they share nothing but the job list and the error record.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gen_art {

struct Job {
    std::string name;           // shown in error messages
    std::function<void()> run;  // may throw; the text becomes an error line
};

struct JobReport {
    int jobs = 0;
    std::vector<std::string> errors;
};

// threads <= 0 means one per hardware core.
JobReport run_jobs(const std::vector<Job>& jobs, int threads);

// Writes one output file of a job. A file that already holds these bytes is
// left alone, so a rebuild does not touch its timestamp. Throws on failure.
void write_output(const std::filesystem::path& path, std::string_view bytes);

}  // namespace gen_art
