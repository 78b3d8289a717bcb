// leveltool render FILE --out PNG [--colored none|all] [--select N] [--scale S] [--numbers]:
// draws the level's picture headless, as the coloring screen draws it, into a PNG.
#pragma once
#include <span>

namespace leveltool {

int runRender(std::span<char*> args);

}  // namespace leveltool
