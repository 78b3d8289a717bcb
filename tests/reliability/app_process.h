// Starting the built app as a child process that a test can kill at any
// moment, and reading back the files it keeps in its data directory.
#pragma once
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace reliability {

// The app binary with the options every run here uses: the test backend,
// fixed steps, the given data directory, log and script. Creates the log's folder.
std::vector<std::string> appCommand(const std::filesystem::path& dataDir, const std::filesystem::path& log,
                                    const std::filesystem::path& script, const std::vector<std::string>& extra = {});

// Starts the command with stdout and stderr going to `output`; -1 when it cannot start.
pid_t startProcess(const std::vector<std::string>& command, const std::filesystem::path& output);

// Waits for the child: its exit code, or -signal when a signal ended it.
int waitProcess(pid_t pid);

std::optional<std::string> readFile(const std::filesystem::path& path);

// Names in the folder (not below it) that contain `part`.
std::vector<std::string> namesContaining(const std::filesystem::path& folder, const std::string& part);

}  // namespace reliability
