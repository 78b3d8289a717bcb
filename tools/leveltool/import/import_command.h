// leveltool import: a picture to a level file.
#pragma once
#include <span>

int runImport(std::span<char*> args);
