/*
 * Turns automation text into checked commands and plays them against the runtime. Script::parse
 * splits the text into lines and has parseLine check each one against the kSyntax table, so
 * grammar errors appear before anything runs. ScriptRunner::run then passes the lines in order to
 * execute, which mostly injects window events and runs frames so the app can react. A failure
 * travels up as false plus a message, which run logs and turns into an exit code.
 */
#include "engine/automation/script.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string_view>

#include "engine/automation/dump.h"
#include "engine/input_limits.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "platform/support/atomic_file.h"

namespace engine {
namespace {

using Op = ScriptLine::Op;

// One row of the grammar. parseLine walks args letter by letter, so "pff" reads a pointer id, then
// x, then y. A new command that uses the existing letters needs an Op, a row in kSyntax and a case
// in execute.
struct Syntax {
    const char* word;
    Op op;
    const char* args;  // i: int, f: number, w: signed number, p: pointer id, s: rest of the line, o: on|off, a:
                       // fill|nofill, k: key name
};

const Syntax kSyntax[] = {
    {"frames", Op::Frames, "i"}, {"seconds", Op::Seconds, "f"},    {"tap", Op::Tap, "ff"},
    {"down", Op::Down, "pff"},   {"move", Op::Move, "pff"},        {"up", Op::Up, "pff"},
    {"wheel", Op::Wheel, "ffw"}, {"click", Op::Click, "s"},        {"back", Op::Back, ""},
    {"key", Op::Key, "k"},       {"keydown", Op::KeyDown, "k"},    {"keyup", Op::KeyUp, "k"},
    {"pause", Op::Pause, ""},    {"resume", Op::Resume, ""},       {"network", Op::Network, "o"},
    {"ads", Op::Ads, "a"},       {"lowmemory", Op::LowMemory, ""}, {"screenshot", Op::Screenshot, "s"},
    {"dump", Op::Dump, "s"},     {"quit", Op::Quit, ""},
};

std::string trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r");
    // Text with nothing but blanks has no first character to keep; without this return, substr
    // would throw on npos.
    if (b == std::string::npos) return "";
    auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Fills line from already trimmed text. On false, message says why and line may be half filled, so
// the caller must drop it.
bool parseLine(const std::string& text, ScriptLine& line, std::string& message) {
    std::istringstream in(text);
    std::string word;
    in >> word;
    const Syntax* syntax = nullptr;
    for (auto& s : kSyntax)
        if (word == s.word) syntax = &s;
    if (!syntax) {
        message = "unknown command '" + word + "'";
        return false;
    }
    line.op = syntax->op;
    std::string usage = std::string(syntax->word);
    for (const char* a = syntax->args; *a; ++a) {
        // Takes the rest of the line with its inner spaces, so names and paths may contain blanks.
        // It returns at once, which means 's' must be the last letter of a row.
        if (*a == 's') {
            std::string rest;
            std::getline(in, rest);
            rest = trim(rest);
            if (rest.empty()) {
                message = usage + " needs an argument";
                return false;
            }
            line.argument = rest;
            return true;
        }
        std::string token;
        if (!(in >> token)) {
            message = "'" + usage + "' is missing an argument";
            return false;
        }
        // The std::sto* functions throw on text that is no number or is out of range. The checks
        // below throw too, so these cases share the one message in the catch block.
        try {
            // Counts the characters the conversion consumed. For "12x" it is 2 while the token has
            // 3, so the trailing text is refused.
            std::size_t used = 0;
            switch (*a) {
                case 'i': {
                    long long v = std::stoll(token, &used);
                    if (used != token.size() || v < 0) throw std::invalid_argument("");
                    // Compared while still a long long, so a huge count meets the limit before the
                    // cast to int.
                    if (v > limits::kScriptFrames.value) {
                        message = usage + ": " + limits::limitMessage(limits::kScriptFrames, "the count", v);
                        return false;
                    }
                    line.count = static_cast<int>(v);
                    break;
                }
                case 'p': {
                    long v = std::stol(token, &used);
                    if (used != token.size() || v < 0 || v > 31) throw std::invalid_argument("");
                    line.pointer = static_cast<int>(v);
                    break;
                }
                case 'f': {
                    double v = std::stod(token, &used);
                    // std::stod accepts "inf" and "nan", hence the isfinite test. Negative
                    // coordinates and durations are refused here.
                    if (used != token.size() || !std::isfinite(v) || v < 0) throw std::invalid_argument("");
                    if (syntax->op == Op::Seconds && v > static_cast<double>(limits::kScriptSeconds.value)) {
                        message = usage + ": " + limits::limitMessage(limits::kScriptSeconds, "the duration", token);
                        return false;
                    }
                    // The first 'f' of a row is x and the next is y. In "pff" the first 'f' is at
                    // index 1, so the token for index 1 sets x and the one for index 2 sets y.
                    if (syntax->op == Op::Seconds) line.seconds = v;
                    else if (a == syntax->args + std::string(syntax->args).find('f')) line.x = static_cast<float>(v);
                    else line.y = static_cast<float>(v);
                    break;
                }
                // Like 'f', but a negative value is allowed because the sign carries the
                // direction.
                case 'w': {
                    double v = std::stod(token, &used);
                    if (used != token.size() || !std::isfinite(v)) throw std::invalid_argument("");
                    line.wheel = static_cast<float>(v);
                    break;
                }
                case 'o':
                    if (token != "on" && token != "off") throw std::invalid_argument("");
                    line.on = token == "on";
                    break;
                case 'a':
                    if (token != "fill" && token != "nofill") throw std::invalid_argument("");
                    line.on = token == "fill";
                    break;
                case 'k':
                    // An unknown key returns its own message listing the valid names instead of
                    // throwing to the general one.
                    if (auto key = platform::keyFromName(token)) line.key = *key;
                    else {
                        message = "unknown key '" + token + "' for " + usage + " (keys: " + platform::keyNameList() +
                                  ")";
                        return false;
                    }
                    break;
            }
        } catch (...) {
            message = "bad argument '" + token + "' for " + usage;
            return false;
        }
    }
    std::string extra;
    // Leftover words are an error, so "tap 1 2 3" fails on "3".
    if (in >> extra) {
        message = "unexpected '" + extra + "' after " + usage;
        return false;
    }
    return true;
}

}  // namespace

// Replaces the contents of out. After a failure it still holds the lines read before the bad one,
// so use it only when the result is true.
bool Script::parse(const std::string& text, const std::string& source, Script& out, std::string& error) {
    out.source = source;
    out.lines.clear();
    // A byte-order mark that some editors put first is not part of the first line.
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    std::istringstream in(std::string_view(text).starts_with(kBom) ? text.substr(kBom.size()) : text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // Counted before blank and comment lines are skipped, so messages give the line's real
        // position in the file.
        ++number;
        auto where = [&] { return source + ":" + std::to_string(number) + ": "; };
        // Checked on the raw line and not echoed: the line may be huge or hold bytes a path must not.
        if (raw.size() > static_cast<std::size_t>(limits::kScriptLineBytes.value)) {
            error = where() +
                    limits::limitMessage(limits::kScriptLineBytes, "the line", static_cast<std::int64_t>(raw.size()));
            return false;
        }
        if (raw.find('\0') != std::string::npos) {
            error = where() + "the line holds a NUL byte";
            return false;
        }
        std::string t = trim(raw);
        // '#' starts a comment only as the first character after trimming. Later in a line it is
        // read as an argument or as extra text.
        if (t.empty() || t[0] == '#') continue;
        ScriptLine line;
        line.number = number;
        line.text = t;
        std::string message;
        if (!parseLine(t, line, message)) {
            error = where() + message + " (line: '" + t + "')";
            return false;
        }
        out.lines.push_back(std::move(line));
    }
    return true;
}

void ScriptRunner::frames(int n) {
    // Checks for a quit before each frame, so an app that quits during a long count ends the wait
    // early.
    for (int i = 0; i < n && !rt_.quitRequested(); ++i) rt_.frame();
}

bool ScriptRunner::execute(const ScriptLine& line) {
    using T = platform::WindowEvent::Type;
    auto fail = [&](const std::string& message) {
        error_ = script_.source + ":" + std::to_string(line.number) + ": " + message + " (line: '" + line.text + "')";
        return false;
    };
    switch (line.op) {
        case Op::Frames: frames(line.count); break;
        case Op::Seconds: {
            // The 1e-9 slack in the loop absorbs rounding. Ten steps of 0.1 from zero sum to just
            // under 1.0, and without the slack "seconds 1" would run an eleventh frame.
            double end = rt_.time().unscaledTime + line.seconds;
            while (rt_.time().unscaledTime + 1e-9 < end && !rt_.quitRequested()) rt_.frame();
            break;
        }
        case Op::Tap:
            // Press and release each get their own frame, so the app handles the press before the
            // release arrives.
            rt_.injectEvent({T::PointerDown, 0, line.x, line.y});
            frames(1);
            rt_.injectEvent({T::PointerUp, 0, line.x, line.y});
            frames(1);
            break;
        // The pointer stays down until an "up" with the same id, so several pointers can be held
        // at once.
        case Op::Down:
            rt_.injectEvent({T::PointerDown, line.pointer, line.x, line.y});
            frames(1);
            break;
        case Op::Move:
            rt_.injectEvent({T::PointerMove, line.pointer, line.x, line.y});
            frames(1);
            break;
        case Op::Up:
            rt_.injectEvent({T::PointerUp, line.pointer, line.x, line.y});
            frames(1);
            break;
        case Op::Wheel:
            rt_.injectEvent({T::Wheel, 0, line.x, line.y, line.wheel});
            frames(1);
            break;
        case Op::Click: {
            Object* o = rt_.find(line.argument);
            if (!o) return fail("no active object named '" + line.argument + "'");
            Rect r = o->localRect();
            // The centre is mapped to the screen once, before the press, and the release uses the
            // same point even if the object moves in between. The click goes in as pointer events,
            // not as a call on the object.
            Vec2 c = o->localToScreen().apply(r.center());
            rt_.injectEvent({T::PointerDown, 0, c.x, c.y});
            frames(1);
            rt_.injectEvent({T::PointerUp, 0, c.x, c.y});
            frames(1);
            break;
        }
        case Op::Back:
            rt_.injectEvent({T::BackKeyDown});
            frames(1);
            rt_.injectEvent({T::BackKeyUp});
            frames(1);
            break;
        case Op::Key:
        case Op::KeyDown:
        case Op::KeyUp: {
            platform::WindowEvent down{T::KeyDown}, up{T::KeyUp};
            down.key = up.key = line.key;
            // Key passes both tests, so its press and release go in before the same frame. KeyDown
            // passes only the first and KeyUp only the second.
            if (line.op != Op::KeyUp) rt_.injectEvent(down);
            if (line.op != Op::KeyDown) rt_.injectEvent(up);
            frames(1);
            break;
        }
        case Op::Pause:
            rt_.injectEvent({T::Pause});
            frames(1);
            break;
        case Op::Resume:
            rt_.injectEvent({T::Resume});
            frames(1);
            break;
        case Op::Network:
            // The callback is optional; without one the command is accepted and does nothing. No
            // frame runs here, nor for the ads command.
            if (setNetwork_) setNetwork_(line.on);
            break;
        case Op::Ads:
            if (setAdFill_) setAdFill_(line.on);
            break;
        case Op::LowMemory:
            rt_.injectEvent({T::LowMemory});
            frames(1);
            break;
        case Op::Screenshot: {
            bool ok = false;
            std::string err;
            // The callback writes to locals by reference, so it has to run before this case ends,
            // and the frame below gives it the chance. ok starts false, so a callback that has not
            // come by then counts as a failure.
            rt_.captureScreenshot(line.argument, [&](bool written, const std::string& e) {
                ok = written;
                err = e;
            });
            frames(1);
            if (!ok) return fail("screenshot failed: " + err);
            break;
        }
        case Op::Dump: {
            std::string err;
            // No frame runs first, so the dump shows the state the previous command left behind.
            if (!platform::writeFileAtomically(line.argument, makeDump(rt_).dump(2) + "\n", err)) return fail(err);
            log::info("dump written to {}", line.argument);
            break;
        }
        // Only asks for the quit; the check in run then stops the script before its next line.
        case Op::Quit: rt_.requestQuit(); break;
    }
    return true;
}

int ScriptRunner::run() {
    for (auto& line : script_.lines) {
        // A quit, whether from the script or the app, skips the remaining lines and still returns
        // 0.
        if (rt_.quitRequested()) break;
        if (!execute(line)) {
            log::error("{}", error_);
            return 2;
        }
    }
    return 0;
}

}  // namespace engine
