// Automation scripts: one command per line, run between frames by the app
// binary (--script FILE) so people and tests can drive it.
//
//   frames N | seconds S | tap X Y | down ID X Y | move ID X Y | up ID X Y | wheel X Y STEPS |
//   click NAME | back | key KEY | keydown KEY | keyup KEY | pause | resume | network on|off |
//   ads fill|nofill | lowmemory | screenshot PATH | dump PATH | quit
//
// KEY is a name of platform/devices/key.h (plus, minus, left, right, up, down,
// f11). `key` presses and releases it in one frame; `keydown` holds it (again
// while held: a repeat) until `keyup`.
//
// Blank lines and lines starting with '#' are skipped. A bad line stops the
// run with exit code 2 and a message naming the file and line.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/devices/key.h"

namespace engine {

class Runtime;

struct ScriptLine {
    enum class Op {
        Frames,
        Seconds,
        Tap,
        Down,
        Move,
        Up,
        Wheel,
        Click,
        Back,
        Key,
        KeyDown,
        KeyUp,
        Pause,
        Resume,
        Network,
        Ads,
        LowMemory,
        Screenshot,
        Dump,
        Quit
    };
    int number = 0;
    std::string text;
    Op op = Op::Frames;
    int count = 0;       // frames N
    double seconds = 0;  // seconds S
    int pointer = 0;
    float x = 0, y = 0;
    float wheel = 0;                          // wheel STEPS (signed)
    bool on = false;                          // network on|off, ads fill (on) | nofill (off)
    platform::Key key = platform::Key::Plus;  // key, keydown, keyup
    std::string argument;                     // click NAME, screenshot/dump PATH
};

struct Script {
    std::string source;
    std::vector<ScriptLine> lines;
    // false with "FILE:LINE: message" for the first bad line.
    static bool parse(const std::string& text, const std::string& source, Script& out, std::string& error);
};

class ScriptRunner {
public:
    // setAdFill receives true for "ads fill", false for "ads nofill".
    ScriptRunner(Runtime& runtime, Script script, std::function<void(bool)> setNetwork,
                 std::function<void(bool)> setAdFill = {})
        : rt_(runtime), script_(std::move(script)), setNetwork_(std::move(setNetwork)),
          setAdFill_(std::move(setAdFill)) {}
    // Runs the whole script; the process exit code: 0, or 2 after a bad line.
    int run();
    const std::string& error() const { return error_; }

private:
    bool execute(const ScriptLine& line);
    void frames(int n);
    Runtime& rt_;
    Script script_;
    std::function<void(bool)> setNetwork_;
    std::function<void(bool)> setAdFill_;
    std::string error_;
};

}  // namespace engine
