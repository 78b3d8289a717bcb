// Whole-file reads and atomic writes. A write goes to a temporary file in the
// same folder, is flushed to disk, and then renamed over the target, so a
// crash at any moment leaves either the old file or the new one.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine::files {

std::optional<std::string> readText(const std::filesystem::path& path);
std::optional<std::vector<std::uint8_t>> readBytes(const std::filesystem::path& path);
bool writeAtomic(const std::filesystem::path& path, const void* data, std::size_t size, std::string& error);
inline bool writeTextAtomic(const std::filesystem::path& path, const std::string& text, std::string& error) {
    return writeAtomic(path, text.data(), text.size(), error);
}
inline bool writeBytesAtomic(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes,
                             std::string& error) {
    return writeAtomic(path, bytes.data(), bytes.size(), error);
}

}  // namespace engine::files
