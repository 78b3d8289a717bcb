// leveltool: level files of the coloring book from the command line.
// The first argument names the command (commands.h); --help lists them.
#include <cstdio>
#include <exception>
#include <span>
#include <string>
#include <string_view>

#include "commands.h"

namespace {

void printUsage(std::FILE* out) {
    std::fputs("usage: leveltool COMMAND [ARGS]\n\ncommands:\n", out);
    // Name and summary go out with an explicit length, since %s alone would need a terminating
    // zero. Names are padded to 8 columns to line up the summaries.
    for (const auto& c : leveltool::commands())
        std::fprintf(out, "  %-8.*s %.*s\n", static_cast<int>(c.name.size()), c.name.data(),
                     static_cast<int>(c.summary.size()), c.summary.data());
    std::fputs("\n'leveltool COMMAND --help' describes a command.\n", out);
}

}  // namespace

int main(int argc, char** argv) {
    std::span<char*> args(argv, static_cast<std::size_t>(argc));
    // args[0] is the program's own name, so a command needs at least two entries; this also makes
    // args[1] and subspan(2) below valid.
    if (args.size() < 2) {
        printUsage(stderr);
        return 1;
    }
    const std::string_view name = args[1];
    if (name == "--help" || name == "-h" || name == "help") {
        printUsage(stdout);
        return 0;
    }
    const leveltool::Command* command = leveltool::findCommand(name);
    if (!command) {
        std::fprintf(stderr, "leveltool: unknown command '%s'\n", args[1]);
        printUsage(stderr);
        return 1;
    }
    try {
        // The command sees only the words after its name, possibly none. Its return value becomes
        // the exit status, while an exception prints a message and ends in the 1 below.
        return command->run(args.subspan(2));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "leveltool %s: %s\n", args[1], e.what());
    } catch (...) {
        std::fprintf(stderr, "leveltool %s: unexpected failure\n", args[1]);
    }
    return 1;
}
