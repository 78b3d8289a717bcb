// `leveltool import`: turns a picture into a level descriptor and its bytes.
//
//   leveltool import IMAGE --out DIR/NAME [--colors N] [--min-region PX] [--max-size PX]
//                    [--line-width PX] [--tolerance PX] [--id ID] [--resource-root DIR] [--threads N]
//                    [--stats]
//   leveltool import --lineart ART --colors-from REF --out DIR/NAME [...]
//
// Writes DIR/NAME (the descriptor: the id, a line feed and the resource
// path, without a final line feed) and DIR/NAME_bytes (the level file), each
// atomically. The resource path is the --out path relative to the resource
// root (default: the parent of DIR), with '/' separators, which is where
// the app looks the level up. Line art brings its own lines, so there
// --line-width defaults to 0 (no outline beyond the drawn lines); pictures
// get 2 px outlines. --tolerance (default 1) is how far simplified borders
// may stray from the pixel edges; smaller keeps more points. Progress and a
// summary go to stderr; --stats also prints the summary as JSON on stdout.
// Exit status 0 on success, 1 on any error, which leaves no file behind.
#pragma once
#include <span>

// args: the words after "import".
int runImport(std::span<char*> args);
