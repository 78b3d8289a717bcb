// leveltool info FILE: prints the level's picture size, palette (0..255) and
// counts as one JSON object.
#pragma once
#include <span>

namespace leveltool {

int runInfo(std::span<char*> args);

}  // namespace leveltool
