// The commands of leveltool, one file each. A command gets the arguments that
// follow its name, writes its result to stdout (or the file it is told to),
// every error to stderr, and returns the exit code: 0 done, 1 failed.
//
//   leveltool info FILE
//   leveltool render FILE --out PNG [--colored none|all] [--select N] [--scale S] [--numbers]
//   leveltool import ...
#pragma once
#include <span>
#include <string_view>

namespace leveltool {

struct Command {
    std::string_view name;
    std::string_view summary;  // one line for --help
    int (*run)(std::span<char*> args);
};

std::span<const Command> commands();
const Command* findCommand(std::string_view name);

}  // namespace leveltool
