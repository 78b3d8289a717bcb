// The automation script parser: any text parses or names its bad line.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/automation/script.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::Scratch quiet("script");  // only for the quiet logger
    // The input has no terminator, so the copy takes its length from size and keeps embedded NUL
    // bytes.
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::Script script;
    std::string error;
    if (engine::Script::parse(text, "fuzz.txt", script, error)) {
        for (const auto& line : script.lines) {
            if (line.number < 1) fuzz::fail("a parsed line has no line number");
            if (line.op == engine::ScriptLine::Op::Frames && line.count < 0) fuzz::fail("negative frame count");
            // The negated comparison also catches NaN, which a plain seconds < 0 would let
            // through.
            if (line.op == engine::ScriptLine::Op::Seconds && !(line.seconds >= 0)) fuzz::fail("bad seconds");
        }
    } else if (error.rfind("fuzz.txt:", 0) != 0) {
        // rfind from position 0 is a prefix test: the error has to begin with the name given to
        // parse.
        fuzz::fail("a bad script's error does not name the file and line");
    }
    return 0;
}
