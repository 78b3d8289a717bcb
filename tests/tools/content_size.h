// Size of a content folder as `du` counts it (the disk blocks of every file and folder below
// it), with the totals of each folder, for the content size budget.
#pragma once

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace content_size {

struct FolderSize {
    std::string folder;  // relative to the measured root, "" for the root itself
    std::uint64_t bytes = 0;
};

struct Measure {
    std::uint64_t diskBytes = 0;      // blocks in use, as `du -s` reports
    std::uint64_t fileBytes = 0;      // sum of the file lengths, as `du -s --apparent-size` reports
    std::vector<FolderSize> folders;  // every folder below the root with its disk bytes, largest first
};

inline std::uint64_t diskBytesOf(const std::filesystem::path& p) {
    struct stat st {};
    // lstat: a link is counted as itself, never followed out of the folder.
    if (::lstat(p.c_str(), &st) != 0) return 0;
    return static_cast<std::uint64_t>(st.st_blocks) * 512u;
}

inline Measure measure(const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    Measure m;
    std::map<std::string, std::uint64_t> perFolder;
    m.diskBytes = diskBytesOf(root);
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::uint64_t disk = diskBytesOf(it->path());
        m.diskBytes += disk;
        if (it->is_regular_file() && !it->is_symlink()) m.fileBytes += it->file_size();
        // The entry counts towards every folder it lies in, as du's per-folder totals do.
        const fs::path rel = fs::relative(it->path(), root);
        fs::path folder;
        for (auto part = rel.begin(); std::next(part) != rel.end(); ++part) {
            folder /= *part;
            perFolder[folder.generic_string()] += disk;
        }
        if (it->is_directory() && !it->is_symlink()) perFolder[rel.generic_string()] += disk;
    }
    for (const auto& [folder, bytes] : perFolder) m.folders.push_back({folder, bytes});
    std::stable_sort(m.folders.begin(), m.folders.end(),
                     [](const FolderSize& a, const FolderSize& b) { return a.bytes > b.bytes; });
    return m;
}

}  // namespace content_size
