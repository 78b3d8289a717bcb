// Writing generated files without churning timestamps: a file whose bytes are already
// on disk is left alone; a changed file is written to a temporary name beside it and
// renamed over the old one, so a reader never sees half a file.
#pragma once

#include <filesystem>
#include <string>

namespace gen_audio {

enum class WriteResult { Unchanged, Written, Failed };

// Creates parent folders as needed. On failure `error` says why.
WriteResult writeIfChanged(const std::filesystem::path& path, const std::string& bytes, std::string& error);

}  // namespace gen_audio
