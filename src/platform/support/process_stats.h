// What the operating system says about this process: resident memory and
// open file descriptors, for the automation dump (a long run checks that they
// stay flat). -1 where the system does not tell (no /proc).
//
//   platform::ProcessStats s = platform::processStats();
//   if (s.residentBytes >= 0) log(s.residentBytes / (1 << 20), "MB");
//   platform::resetPeakResident(); ...; platform::peakResidentBytes();
#pragma once
#include <cstdint>

namespace platform {

struct ProcessStats {
    std::int64_t residentBytes = -1;
    std::int64_t openFiles = -1;
};

ProcessStats processStats();

// The highest resident memory of the process so far (VmHWM), bytes; -1 where
// the system does not tell.
std::int64_t peakResidentBytes();
// Starts the peak again from the current resident size, so a later
// peakResidentBytes() covers only what came after; false where unsupported.
bool resetPeakResident();

}  // namespace platform
