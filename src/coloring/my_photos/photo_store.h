// PhotoStore: the pictures the user imported, kept as ordinary levels in a
// folder of their own below a root in the data directory:
//
//   <root>/MyPhotos/photo-3.txt          descriptor: "photo-3\nMyPhotos/photo-3_level"
//   <root>/MyPhotos/photo-3_level_bytes  the level file
//
// The root is a resource root of the app, so a saved photo loads, draws and
// keeps its progress (under its id) like any packaged level.
//
//   coloring::PhotoStore store(dataDir / "imported");
//   for (const auto& photo : store.List()) addLevel(photo.levelFile);  // import order
//   std::string error;
//   if (auto saved = store.Add(level, error)) addLevel(saved->levelFile);
//
// Both files are written atomically, the level file first: the descriptor is
// what makes an entry exist, so an interrupted save leaves nothing visible.
// An entry whose descriptor or level file is damaged is logged and skipped.
// Ids are "photo-N" with N one more than any N the folder holds (damaged
// and half-written entries included), so an id that was ever listed is never
// reused; past the largest N a save is refused rather than wrapped around.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "coloring/level_format/level_file_data.h"

namespace coloring {

struct SavedPhoto {
    std::string id;         // the level id, "photo-N"
    std::string levelFile;  // resource path of the descriptor, "MyPhotos/photo-N"
};

class PhotoStore {
public:
    static constexpr const char* kFolder = "MyPhotos";
    static constexpr const char* kIdPrefix = "photo-";

    explicit PhotoStore(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& Root() const { return root_; }
    // The intact entries, oldest first.
    std::vector<SavedPhoto> List() const;
    // Saves the level under a new id; nothing (with the reason) when a file cannot be written.
    std::optional<SavedPhoto> Add(const LevelFileData& level, std::string& error);
    // The id the next Add() will use; nothing (with the reason) when the
    // largest number an id can hold is taken.
    std::optional<std::string> NextId(std::string* error = nullptr) const;
    // Removes what an import killed midway left: the writer's temporaries
    // (of the picker's copy in the root, of an entry's files in the folder)
    // and level files without a descriptor. Returns how many files went.
    std::size_t RemoveLeftovers() const;

private:
    std::filesystem::path folder() const { return root_ / kFolder; }
    // The N of every file named "photo-N..." in the folder, unordered.
    std::vector<long> usedNumbers() const;

    std::filesystem::path root_;
};

}  // namespace coloring
