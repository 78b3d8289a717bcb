#include "platform/support/process_stats.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace platform {

ProcessStats processStats() {
    ProcessStats s;
    // statm: total and resident size, in pages.
    std::ifstream statm("/proc/self/statm");
    std::int64_t pages = 0, resident = 0;
    if (statm >> pages >> resident) s.residentBytes = resident * static_cast<std::int64_t>(::sysconf(_SC_PAGESIZE));
    std::error_code ec;
    std::filesystem::directory_iterator fds("/proc/self/fd", ec);
    if (!ec) {
        std::int64_t n = 0;
        for (const auto& entry : fds) {
            (void)entry;
            ++n;
        }
        s.openFiles = n - 1;  // the listing's own descriptor is not ours to count
    }
    return s;
}

std::int64_t peakResidentBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtoll(line.c_str() + 6, nullptr, 10) * 1024;  // "VmHWM:  1234 kB"
    return -1;
}

bool resetPeakResident() {
    // Writing 5 to clear_refs sets the peak to the current resident size.
    std::ofstream clear("/proc/self/clear_refs");
    return static_cast<bool>(clear << "5" << std::flush);
}

}  // namespace platform
