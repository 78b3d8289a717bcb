/*
 * Refuses every import with a message on stderr and exit code 1.
 */
#include "import/import_command.h"

#include <cstdio>

int runImport(std::span<char*>) {
    std::fputs("leveltool: import is not built in this tree\n", stderr);
    return 1;
}
