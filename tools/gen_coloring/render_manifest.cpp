/*
 * Keeps path and hash pairs in a sorted map and turns them into text and back. text() writes fixed
 * columns that read() checks by position, so the two have to change together.
 */
#include "render_manifest.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace gen_coloring {

uint64_t hashBytes(std::string_view bytes, uint64_t h) {
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

RenderManifest RenderManifest::read(const std::filesystem::path& file) {
    RenderManifest m;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        // Column 16 is the space after the digits, and 18 characters leave at least one for the
        // path. A line that does not fit is skipped and the rest still count.
        if (line.size() < 18 || line[16] != ' ') continue;
        uint64_t hash = 0;
        bool ok = true;
        for (int i = 0; i < 16 && ok; ++i) {
            const char c = line[i];
            const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
            ok = digit >= 0;
            hash = hash << 4 | static_cast<uint64_t>(digit < 0 ? 0 : digit);
        }
        if (ok) m.entries_[line.substr(17)] = hash;
    }
    return m;
}

bool RenderManifest::holds(const std::string& path, uint64_t hash) const {
    const auto it = entries_.find(path);
    return it != entries_.end() && it->second == hash;
}

void RenderManifest::record(const std::string& path, uint64_t hash) { entries_[path] = hash; }

std::vector<std::string> RenderManifest::pathsMissingFrom(const RenderManifest& newer) const {
    std::vector<std::string> gone;
    for (const auto& [path, hash] : entries_) {
        if (newer.entries_.count(path)) continue;
        const std::filesystem::path p(path);
        // An empty path would name the folder itself. The ".." test looks at the plain text, so a
        // name such as "a..b" is left out too.
        if (path.empty() || p.is_absolute() || path.find("..") != std::string::npos) continue;
        gone.push_back(path);
    }
    return gone;
}

std::string RenderManifest::text() const {
    std::string out;
    char hex[20];
    for (const auto& [path, hash] : entries_) {
        // Sixteen digits, a space and the terminator take 18 of the 20 bytes.
        std::snprintf(hex, sizeof hex, "%016llx ", static_cast<unsigned long long>(hash));
        out += hex + path + "\n";
    }
    return out;
}

}  // namespace gen_coloring
