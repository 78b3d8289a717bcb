/*
 * Spawns helper programs and remembers their process ids so that finished ones can be reaped
 * later. Neither start() nor the destructor waits for a child to exit.
 */
#include "platform/desktop/program_launcher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

extern char** environ;

namespace platform {

ProgramLauncher::ProgramLauncher(LogSink log) : log_(orStderr(std::move(log))) {}

ProgramLauncher::~ProgramLauncher() { reapChildren(); }

bool ProgramLauncher::start(const std::string& program, const std::string& argument) {
    reapChildren();
    std::string name = program;
    std::string arg = argument;
    char* argv[] = {name.data(), arg.data(), nullptr};
    pid_t pid = 0;
    int rc = ::posix_spawnp(&pid, name.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        log_(LogWarning, "Could not start " + program + ": " + std::strerror(rc));
        return false;
    }
    children_.push_back(pid);
    return true;
}

// The helpers hand their argument on and exit quickly; collect them without waiting.
void ProgramLauncher::reapChildren() {
    // waitpid() returns 0 for a child still running, which stays listed for the next pass; a
    // reaped child, or one that is no longer ours to wait for (ECHILD), is dropped.
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        pid_t r = ::waitpid(pid, &status, WNOHANG);
        return r == pid || (r < 0 && errno == ECHILD);
    });
}

}  // namespace platform
