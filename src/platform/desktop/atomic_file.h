// Writing files so that a crash never leaves half a file: the bytes go to a
// temporary file beside the target, which is flushed to disk and then renamed
// over the target. Readers see the old file or the new one, nothing between.
//
//   if (auto error = platform::writeFileAtomically(path, json)) log(*error);
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Each returns the error text, or nothing on success. The target's folder
// must exist. On failure the target is unchanged and no temporary is left.
std::optional<std::string> writeFileAtomically(const std::filesystem::path& target, std::string_view bytes);
std::optional<std::string> copyFileAtomically(const std::filesystem::path& source, const std::filesystem::path& target);

}  // namespace platform
