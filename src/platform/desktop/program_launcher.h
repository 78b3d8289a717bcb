// ProgramLauncher: starts a desktop helper program (the system's opener,
// xdg-open) with one argument, directly through posix_spawnp and never
// through a shell, so nothing in the argument is ever read as a command.
// Children are collected without waiting, on the next start and at the end.
//
//   platform::ProgramLauncher launcher(log);
//   launcher.start("xdg-open", "https://example.com");
#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/support/log_sink.h"

namespace platform {

class ProgramLauncher {
public:
    explicit ProgramLauncher(LogSink log);
    ~ProgramLauncher();
    ProgramLauncher(const ProgramLauncher&) = delete;
    ProgramLauncher& operator=(const ProgramLauncher&) = delete;

    // program is looked up on PATH; argument is passed as its single
    // argument. False (after a warning) when the program cannot be started.
    bool start(const std::string& program, const std::string& argument);

private:
    void reapChildren();

    LogSink log_;
    std::vector<pid_t> children_;
};

}  // namespace platform
