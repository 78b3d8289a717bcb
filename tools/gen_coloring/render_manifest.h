// The render cache of the coloring sources: for every output file, the hash
// of everything it was made from (the source's bytes or generator id, the
// working size, this program's own code). A picture whose recorded hashes
// match and whose files are present is not rendered again. One line per file:
// "<16 hex digits> <path relative to the sources folder>".
//
//   RenderManifest before = RenderManifest::read(file), now;
//   if (!before.holds(path, hash) || !exists(path)) render...;  now.record(path, hash);
//   for (auto& old : before.pathsMissingFrom(now)) remove(old);
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace gen_coloring {

// FNV-1a, 64 bits; `h` chains several inputs.
uint64_t hashBytes(std::string_view bytes, uint64_t h = 14695981039346656037ull);

class RenderManifest {
public:
    // A missing or garbled file reads as an empty manifest: everything renders.
    static RenderManifest read(const std::filesystem::path& file);

    bool holds(const std::string& path, uint64_t hash) const;
    void record(const std::string& path, uint64_t hash);
    // Plain relative paths recorded here but not in `newer`: the files that
    // are no longer produced. Paths that could leave the folder are skipped.
    std::vector<std::string> pathsMissingFrom(const RenderManifest& newer) const;
    std::string text() const;

private:
    std::map<std::string, uint64_t> entries_;
};

}  // namespace gen_coloring
