// What the operating system says about this process: resident memory and
// open file descriptors, for the automation dump (a long run checks that they
// stay flat). -1 where the system does not tell (no /proc).
//
//   platform::ProcessStats s = platform::processStats();
//   if (s.residentBytes >= 0) log(s.residentBytes / (1 << 20), "MB");
#pragma once
#include <cstdint>

namespace platform {

struct ProcessStats {
    std::int64_t residentBytes = -1;
    std::int64_t openFiles = -1;
};

ProcessStats processStats();

}  // namespace platform
