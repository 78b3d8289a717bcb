// Whole-file reads. Writes go through platform::writeFileAtomically
// (platform/atomic_file.h), so a crash never leaves half a file.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine::files {

std::optional<std::string> readText(const std::filesystem::path& path);
std::optional<std::vector<std::uint8_t>> readBytes(const std::filesystem::path& path);

}  // namespace engine::files
