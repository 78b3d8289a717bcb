// Whole-file reads. Writes go through platform::writeFileAtomically
// (platform/support/atomic_file.h), so a crash never leaves half a file.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine::files {

std::optional<std::string> readText(const std::filesystem::path& path);
std::optional<std::vector<std::uint8_t>> readBytes(const std::filesystem::path& path);

// Keeps a damaged file for later inspection under the first free name of
// FILE.damaged, FILE.damaged.2, FILE.damaged.3, ...: an earlier copy is never
// replaced. Move takes the file away (the caller starts afresh); Copy leaves
// it in place (the caller goes on with what it could read). Returns the name
// used, or nullopt with the reason in `error` (then nothing was kept).
enum class KeepMode { Move, Copy };
std::optional<std::filesystem::path> keepAside(const std::filesystem::path& file, KeepMode mode, std::string& error);
// How many kept copies of one file there may be; past that, keepAside fails.
inline constexpr int kMaxKeptCopies = 100;

}  // namespace engine::files
