// Writes generated files so that a crash never leaves half a file and an
// unchanged file keeps its timestamp (incremental builds stay quiet).
#pragma once

#include <filesystem>
#include <string_view>

namespace gen_art {

enum class WriteResult { Unchanged, Written };

// Creates parent folders; compares with the existing bytes and, when they
// differ, writes a temp file beside the target and renames it over.
// Throws std::runtime_error on I/O failure.
WriteResult write_if_changed(const std::filesystem::path& path, std::string_view bytes);

}  // namespace gen_art
