// The one way this program writes a file: the bytes go to a temporary file
// beside the target, which is flushed to disk and renamed over the target,
// and then the folder itself is flushed so the rename survives a crash.
// Readers see the old file or the new one, never half of one.
//
//   std::string error;
//   if (!platform::writeFileAtomically(path, json, error)) log(error);
//   platform::writeFileIfChanged(path, png, error);  // leaves an up-to-date file (and its time) alone
//
// Missing parent folders are created. On failure the functions return false
// (or WriteOutcome::Failed) with "cannot write <target>: <reason>" in `error`
// ("cannot read <source>: ..." when a copy's source is at fault); the target
// is unchanged and no temporary is left behind. Temporaries are named
// ".<target name>.tmp-<pid>-<n>" and created exclusively, so writers in
// several threads or processes never share one.
#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace platform {

bool writeFileAtomically(const std::filesystem::path& target, std::span<const std::uint8_t> bytes, std::string& error);
bool writeFileAtomically(const std::filesystem::path& target, std::string_view text, std::string& error);

bool copyFileAtomically(const std::filesystem::path& source, const std::filesystem::path& target, std::string& error);

enum class WriteOutcome { Unchanged, Written, Failed };

// Writes only when the target does not already hold exactly these bytes.
WriteOutcome writeFileIfChanged(const std::filesystem::path& target, std::string_view bytes, std::string& error);

// Removes the temporaries in `folder` (not below it) that a killed process of
// ours left behind: names of the writer's pattern whose process is gone.
// Returns how many were removed.
std::size_t removeStaleTemporaries(const std::filesystem::path& folder);

// Creates the folder (and its parents) when missing and checks that a file
// can be created in it. Empty when it can, else the reason.
std::string checkWritableFolder(const std::filesystem::path& folder);

// How many writes and copies of this process have failed so far; the app's
// exit code reports a run whose files could not all be written.
std::size_t failedWriteCount();

}  // namespace platform
