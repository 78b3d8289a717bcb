/*
 * A fixed table ties each command word to its help line and the function that runs it.
 */
#include "commands.h"

#include "info_command.h"
#include "leveltool/import_command.h"
#include "render_command.h"

namespace leveltool {
namespace {

constexpr Command kCommands[] = {
    {"info", "FILE: the level's size, palette and counts as JSON", runInfo},
    {"render", "FILE --out PNG [--colored none|all] [--select N] [--scale S] [--numbers]: draw the picture", runRender},
    {"import", "a picture to a level file", runImport},
};

}  // namespace

std::span<const Command> commands() { return kCommands; }

// Matches the exact name and returns null for an unknown one; the pointer refers to the static
// table.
const Command* findCommand(std::string_view name) {
    for (const Command& c : kCommands)
        if (c.name == name) return &c;
    return nullptr;
}

}  // namespace leveltool
