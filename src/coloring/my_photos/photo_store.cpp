/*
 * Keeps each imported level as two files whose shared id carries a number, and uses the folder
 * itself as the only record of what exists. Add takes the next id, writes the level file and then
 * the descriptor. List starts from the descriptors and returns the entries whose two files both
 * check out. RemoveLeftovers deletes level files that never got a descriptor. Nothing is cached,
 * so each call reads the folder afresh.
 */
#include "coloring/my_photos/photo_store.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <system_error>

#include "coloring/level_format/level_file_output.h"
#include "coloring/level_format/level_file_reader.h"
#include "engine/files.h"
#include "engine/log.h"
#include "platform/support/atomic_file.h"

namespace coloring {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDescriptorEnding = ".txt";
constexpr const char* kLevelSuffix = "_level";
constexpr const char* kBytesSuffix = "_bytes";

// N of a file name "photo-N" followed by nothing or by anything that is not a digit.
std::optional<long> photoNumber(const std::string& name) {
    const std::string prefix = PhotoStore::kIdPrefix;
    if (name.rfind(prefix, 0) != 0) return std::nullopt;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size();
    long n = 0;
    auto [end, ec] = std::from_chars(first, last, n);
    // "photo-12_level_bytes" gives 12. "photo-x", "photo-0", "photo--3" and a number too large for
    // a long give nothing.
    if (ec != std::errc() || end == first || n <= 0) return std::nullopt;
    return n;
}

std::string idOf(long n) { return PhotoStore::kIdPrefix + std::to_string(n); }

std::string resourcePathOf(const std::string& id) { return std::string(PhotoStore::kFolder) + "/" + id; }

}  // namespace

std::vector<long> PhotoStore::usedNumbers() const {
    std::vector<long> numbers;
    std::error_code ec;
    // With the error code overload a folder that does not exist yet gives an empty range instead
    // of throwing, so the first id is photo-1.
    for (const auto& entry : fs::directory_iterator(folder(), ec))
        if (auto n = photoNumber(entry.path().filename().string())) numbers.push_back(*n);
    return numbers;
}

std::optional<std::string> PhotoStore::NextId(std::string* error) const {
    const std::vector<long> used = usedNumbers();
    const long highest = used.empty() ? 0 : *std::max_element(used.begin(), used.end());
    // Checked before adding 1, because overflowing a signed long is undefined behaviour.
    if (highest == std::numeric_limits<long>::max()) {
        if (error)
            *error = "no photo id is left: a file of " + idOf(highest) + " (the largest number an id can hold) is in " +
                     folder().string();
        return std::nullopt;
    }
    // Gaps are not filled: with photo-3.txt and photo-7_level_bytes in the folder the next id is
    // photo-8.
    return idOf(highest + 1);
}

std::vector<SavedPhoto> PhotoStore::List() const {
    std::vector<std::pair<long, SavedPhoto>> found;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder(), ec)) {
        const fs::path& path = entry.path();
        if (path.extension() != kDescriptorEnding) continue;
        const std::string id = path.stem().string();
        const auto n = photoNumber(id);
        // The number must spell the same id again: "photo-03.txt" and "photo-3_level.txt" both
        // parse as 3 but are not entries.
        if (!n || idOf(*n) != id) continue;
        const std::string levelPath = resourcePathOf(id) + kLevelSuffix;
        std::string error;
        const auto text = engine::files::readText(path);
        // The descriptor must match to the character what Add writes, so a change to the format
        // there has to be made here too.
        if (!text || *text != id + "\n" + levelPath) {
            engine::log::error("[MyPhotos] The saved photo {} has a damaged descriptor; it is left out.", id);
            continue;
        }
        const auto bytes = engine::files::readBytes(folder() / (id + kLevelSuffix + kBytesSuffix));
        LevelFileData level;
        // The level is parsed only to prove that the file is intact; the result is dropped and the
        // caller gets just the id and path.
        if (!bytes || !parseLevelFile(*bytes, level, error)) {
            engine::log::error("[MyPhotos] The saved photo {} has a damaged level file ({}); it is left out.", id,
                               bytes ? error : std::string("it cannot be read"));
            continue;
        }
        found.push_back({*n, {id, resourcePathOf(id)}});
    }
    // Directory order is unspecified, and sorting by name would put photo-10 before photo-9, so
    // the numbers are compared.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<SavedPhoto> photos;
    for (auto& [n, photo] : found) photos.push_back(std::move(photo));
    return photos;
}

std::optional<SavedPhoto> PhotoStore::Add(const LevelFileData& level, std::string& error) {
    const std::optional<std::string> next = NextId(&error);
    if (!next) return std::nullopt;
    const std::string& id = *next;
    const std::string levelPath = resourcePathOf(id) + kLevelSuffix;
    const fs::path bytesFile = folder() / (id + kLevelSuffix + kBytesSuffix);
    std::error_code ec;
    fs::create_directories(folder(), ec);
    if (!writeLevelFile(bytesFile, level, error)) return std::nullopt;
    if (!platform::writeFileAtomically(folder() / (id + kDescriptorEnding), id + "\n" + levelPath, error)) {
        fs::remove(bytesFile, ec);  // a level file without its descriptor is never listed
        return std::nullopt;
    }
    return SavedPhoto{id, resourcePathOf(id)};
}

// Both files of an entry are written through temporaries, the level file
// first, and the descriptor is never removed: so a level file without its
// descriptor is an import cut short, never listed and without progress, and
// its id may be handed out again.
std::size_t PhotoStore::RemoveLeftovers() const {
    // Must not run while Add is between its two writes: the new level file would look like an
    // orphan and be deleted.
    std::size_t removed = platform::removeStaleTemporaries(root_) + platform::removeStaleTemporaries(folder());
    const std::string levelEnding = std::string(kLevelSuffix) + kBytesSuffix;
    std::vector<fs::path> orphans;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder(), ec)) {
        const std::string name = entry.path().filename().string();
        if (!name.ends_with(levelEnding)) continue;
        const std::string id = name.substr(0, name.size() - levelEnding.size());
        const auto n = photoNumber(id);
        std::error_code statusError;
        // symlink_status does not follow links, so a descriptor that is a link counts as present
        // even when its target is gone.
        if (n && idOf(*n) == id && entry.is_regular_file(statusError) &&
            !fs::exists(fs::symlink_status(folder() / (id + kDescriptorEnding), statusError)))
            orphans.push_back(entry.path());
    }
    // Removal waits until the scan is over, since it is unspecified whether a directory iterator
    // notices files deleted while it runs.
    for (const fs::path& orphan : orphans)
        if (fs::remove(orphan, ec)) ++removed;
    return removed;
}

}  // namespace coloring
