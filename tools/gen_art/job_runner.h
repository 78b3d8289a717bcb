// Runs independent jobs on a few threads. Each job draws and writes its own
// files, so they share nothing but the job list and the error record.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace gen_art {

struct Job {
  std::string name;              // shown in error messages
  std::function<void()> run;     // may throw; the text becomes an error line
};

struct JobReport {
  int jobs = 0;
  std::vector<std::string> errors;
};

// threads <= 0 means one per hardware core.
JobReport run_jobs(const std::vector<Job>& jobs, int threads);

}  // namespace gen_art
