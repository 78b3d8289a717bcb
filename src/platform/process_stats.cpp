#include "platform/process_stats.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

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

}  // namespace platform
