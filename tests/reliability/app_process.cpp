/*
 * Runs the app in a process of its own: a command is built, spawned with its output sent to a
 * file, and waited for by its process id. The command's first entry is the program's path, and the
 * id from startProcess has to reach waitProcess so that the child is reaped. No state is kept
 * between calls.
 */
#include "reliability/app_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <fstream>
#include <sstream>

extern char** environ;

namespace reliability {

std::vector<std::string> appCommand(const std::filesystem::path& dataDir, const std::filesystem::path& log,
                                    const std::filesystem::path& script, const std::vector<std::string>& extra) {
    std::filesystem::create_directories(log.parent_path());
    std::vector<std::string> command = {std::string(SC_BIN_DIR) + "/singcolor",
                                        "--backend",
                                        "test",
                                        "--fixed-step",
                                        "--data-dir",
                                        dataDir.string(),
                                        "--log",
                                        log.string(),
                                        "--script",
                                        script.string()};
    command.insert(command.end(), extra.begin(), extra.end());
    return command;
}

pid_t startProcess(const std::vector<std::string>& command, const std::filesystem::path& output) {
    // Everything the child needs is made before the spawn: tests start
    // processes from several threads at once.
    std::vector<char*> argv;
    // The pointers refer to the strings in `command`, which must stay unchanged until the spawn
    // returns. The cast only satisfies the C signature.
    for (const auto& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Output is opened on 1 first and then copied to 2; in the other order stderr would miss the
    // file.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    // There is no PATH search, and failure comes back as the return value, not through errno.
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

int waitProcess(pid_t pid) {
    int status = 0;
    // A signal to the parent can interrupt the wait, so EINTR tries again. -1000 lies outside both
    // exit codes and negated signals; SIGKILL gives -9.
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1000;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return -WTERMSIG(status);
    return -1000;
}

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A missing file gives no value, while an empty one gives an empty string.
    if (!in) return std::nullopt;
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> namesContaining(const std::filesystem::path& folder, const std::string& part) {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code, a missing folder yields no names instead of throwing. The order is
    // unspecified.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.find(part) != std::string::npos) names.push_back(name);
    }
    return names;
}

}  // namespace reliability
