/*
 * Turns the command line into an AppOptions and writes the --help text, both from one table of
 * rows. Parsing looks each argument up in the table and calls the row's setter, which checks the
 * value and stores it or fills in an error message. Arguments are applied from left to right, so a
 * repeated single-value option keeps its last value, while resource folders add up. The first
 * failure ends parsing, and what earlier arguments stored stays in place. The help text walks the
 * same rows in order.
 */
#include "engine/automation/app_options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/input_limits.h"

namespace engine {
namespace {

using OptionRow = AppOptions::Row;

// The field is a template argument, so each instance is a plain function that fits Row::apply. It
// takes any text, even an empty one. Its row must name a value placeholder: without one parse()
// passes nullptr, which a std::string cannot be assigned from.
template <std::string AppOptions::*field>
bool setTextOption(const char* value, AppOptions& out, std::string&) {
    out.*field = value;
    return true;
}

template <bool AppOptions::*field>
bool setFlagOption(const char*, AppOptions& out, std::string&) {
    out.*field = true;
    return true;
}

// Always returns false, so a setter can report and fail in one return statement.
bool refuseValue(std::string& error, const std::string& message, const char* value) {
    error = message + " (got '" + value + "')";
    return false;
}

// Three conversions mean a full match: "1080x1920" gives 3, "1080" gives 1, and "1080x1920p" gives
// 4 because the last %c catches the leftover. Both sides are stored only after every check, so a
// refused size leaves out as it was.
bool setScreenSize(const char* v, AppOptions& out, std::string& error) {
    int w = 0, h = 0;
    char x = 0, tail = 0;
    // At most nine digits a side: a longer number would overflow the int, and
    // %d wraps it round to a small side instead of refusing it.
    if (std::sscanf(v, "%9d%c%9d%c", &w, &x, &h, &tail) != 3 || (x != 'x' && x != 'X') || w <= 0 || h <= 0)
        return refuseValue(error, "--size expects WxH, e.g. 1080x1920", v);
    if (std::max(w, h) > limits::kScreenSide.value) {
        error = "--size " + std::string(v) + ": " + limits::limitMessage(limits::kScreenSide, "a side", std::max(w, h));
        return false;
    }
    // Two sides that each pass the limit above can still make too large an area. One factor is
    // widened first so that the product is computed in 64 bits.
    if (std::int64_t(w) * h > limits::kScreenPixels.value) {
        error = "--size " + std::string(v) + ": " +
                limits::limitMessage(limits::kScreenPixels, "the screen", std::int64_t(w) * h);
        return false;
    }
    out.width = w;
    out.height = h;
    return true;
}

bool setDataDir(const char* v, AppOptions& out, std::string& error) {
    if (!*v) {
        error = "--data-dir needs a directory name (got an empty one)";
        return false;
    }
    out.dataDir = v;
    return true;
}

bool setNow(const char* v, AppOptions& out, std::string& error) {
    out.now = DateTime::parse(v);
    // An empty result is false here, so the right-hand side runs, sets the error and returns
    // false.
    return out.now || refuseValue(error, "--now expects YYYY-MM-DDTHH:MM:SS", v);
}

bool setNetwork(const char* v, AppOptions& out, std::string& error) {
    if (std::strcmp(v, "on") != 0 && std::strcmp(v, "off") != 0)
        return refuseValue(error, "--network expects on or off", v);
    out.network = std::strcmp(v, "on") == 0;
    return true;
}

bool setAdFill(const char* v, AppOptions& out, std::string& error) {
    out.adFill = platform::parseAdFill(v);
    return out.adFill || refuseValue(error, "--ads expects fill, nofill or slow", v);
}

bool setAdLatency(const char* v, AppOptions& out, std::string& error) {
    char* end = nullptr;
    double seconds = std::strtod(v, &end);
    // strtod also reads "nan" and "inf", and NaN would slip past both range comparisons, hence
    // isfinite. "0.5s" fails because end stops at the 's', and an empty value because end never
    // moves.
    if (end == v || *end || !std::isfinite(seconds) || seconds < 0 || seconds > 3600)
        return refuseValue(error, "--ad-latency expects seconds from 0 to 3600", v);
    out.adLatency = seconds;
    return true;
}

bool setSeed(const char* v, AppOptions& out, std::string& error) {
    std::uint64_t s = 0;
    // from_chars into an unsigned type takes no sign or leading space and reports overflow through
    // ec, so "-1" and numbers past 64 bits are refused. For "12x" it succeeds but p stops at the
    // 'x', which the *p test catches.
    auto [p, ec] = std::from_chars(v, v + std::strlen(v), s);
    if (ec != std::errc() || *p) return refuseValue(error, "--seed expects a whole number", v);
    out.seed = s;
    return true;
}

bool addResources(const char* v, AppOptions& out, std::string& error) {
    std::error_code ec;
    // With the error_code overload, a path that cannot be examined counts as no folder instead of
    // throwing.
    if (!*v || !std::filesystem::is_directory(v, ec))
        return refuseValue(error, "--resources expects an existing folder", v);
    out.resourceDirs.push_back(v);
    return true;
}

bool setHeadless(const char*, AppOptions& out, std::string&) {
    // Writes the same field as --backend, so "--headless --backend desktop" ends as desktop.
    out.backend = "headless";
    return true;
}

// One line per backend, under --backend.
std::string backendList() {
    std::string lines;
    for (const auto& b : platform::backends()) {
        std::string name(b.name);
        // Pads to 10 characters but keeps at least one space after the name: "headless" gets two,
        // and a 12-character name would get one.
        name.resize(std::max<std::size_t>(name.size() + 1, 10), ' ');
        lines += std::string(28, ' ') + name + std::string(b.summary) + " (" + std::to_string(b.defaultWidth) + "x" +
                 std::to_string(b.defaultHeight) + ")\n";
    }
    return lines;
}

// In the order --help lists them.
const OptionRow kRows[] = {
    {"--backend", "NAME", "where the app runs (default desktop):", setTextOption<&AppOptions::backend>, nullptr,
     backendList},
    {"--headless", nullptr, "short for --backend headless (the last backend option given wins)", setHeadless},
    {"--size", "WxH", "screen size in pixels (default: the backend's, above)", setScreenSize},
    {"--data-dir", "DIR", "persistent data directory (stored settings, save file, screenshots)", setDataDir},
    {"--fixed-step", nullptr,
     "every frame advances time by exactly 1 / target frame rate; nothing sleeps;\n"
     "background work arrives at frames fixed by app time (repeatable runs)",
     setFlagOption<&AppOptions::fixedStep>},
    {"--full-redraw", nullptr, "draw every frame whole (headless draws only what changed)",
     setFlagOption<&AppOptions::fullRedraw>},
    {"--now", "YYYY-MM-DDTHH:MM:SS", "local date-time at start (then advancing with the app's clock)", setNow},
    {"--network", "on|off", "override network reachability", setNetwork},
    {"--ads", "fill|nofill|slow", "whether the test ad network fills its loads (default fill)", setAdFill},
    {"--ad-latency", "SECONDS", "how long a test ad load takes, in app time (default 0.5)", setAdLatency},
    {"--scene", "NAME", "first scene (default YeniAcilisEkran)", setTextOption<&AppOptions::scene>},
    {"--log", "FILE", "write every log line to FILE, prefixed I, W or E", setTextOption<&AppOptions::logFile>},
    {"--script", "FILE", "run the automation script, then quit", setTextOption<&AppOptions::script>},
    {"--seed", "N", "seed of the random numbers", setSeed},
    {"--platform", "NAME", "platform the app is told it runs on (default Android)",
     setTextOption<&AppOptions::platform>},
    {"--resources", "DIR", "an extra resource folder, searched first", addResources},
    {"--pick-image", "FILE", "the picture the image picker returns, instead of asking",
     setTextOption<&AppOptions::pickImage>},
    {"--help", nullptr, "this list", setFlagOption<&AppOptions::help>, "-h"},
    {"--version", nullptr, "print the version and the git commit built, then exit",
     setFlagOption<&AppOptions::version>},
};

// Names must match in full, so "--size=1x1" finds nothing. The alias is tested for null before it
// is compared, since a string_view cannot be built from nullptr.
const OptionRow* findRow(std::string_view name) {
    for (const OptionRow& row : kRows)
        if (name == row.name || (row.alias && name == row.alias)) return &row;
    return nullptr;
}

}  // namespace

std::span<const OptionRow> AppOptions::table() { return kRows; }

std::string AppOptions::usage() {
    constexpr std::size_t kHelpColumn = 26;
    const std::string indent(kHelpColumn, ' ');
    std::string text = "Usage: singcolor [options]\n";
    for (const OptionRow& row : kRows) {
        std::string line = "  " + std::string(row.name);
        if (row.alias) line += ", " + std::string(row.alias);
        if (row.value) line += " " + std::string(row.value);
        // Help starts at column 26, or two spaces after a longer head. "  --size WxH" is 12
        // characters and is padded to 26; "  --now YYYY-MM-DDTHH:MM:SS" is 27, so its help starts
        // at 29.
        line.resize(std::max(kHelpColumn, line.size() + 2), ' ');
        for (const char* c = row.help; *c; ++c) line += *c == '\n' ? "\n" + indent : std::string(1, *c);
        text += line + "\n";
        if (row.moreHelp) text += row.moreHelp();
    }
    // The script commands are written out by hand here, not taken from the table, so this text has
    // to be kept in step separately.
    return text +
           "Script lines: frames N | seconds S | tap X Y | down ID X Y | move ID X Y | up ID X Y | wheel X Y STEPS |\n"
           "  click NAME | back | pause | resume | network on|off | ads fill|nofill | lowmemory |\n"
           "  screenshot PATH | dump PATH | quit   (# starts a comment)\n";
}

bool AppOptions::parse(int argc, const char* const* argv, AppOptions& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const OptionRow* row = findRow(argv[i]);
        if (!row) {
            error = "unknown option '" + std::string(argv[i]) + "' (see --help)";
            return false;
        }
        const char* value = nullptr;
        if (row->value) {
            if (i + 1 >= argc) {
                error = std::string(row->name) + " needs a value";
                return false;
            }
            // The next argument is taken as the value whatever it looks like: "--scene --help"
            // stores "--help" as the scene. The increment keeps the loop from reading it again as
            // an option.
            value = argv[++i];
        }
        if (!row->apply(value, out, error)) return false;
    }
    return true;
}

platform::BackendOptions AppOptions::backendOptions(const platform::BackendEntry& backend) const {
    platform::BackendOptions o;
    // Width and height stay unset without --size, because the default depends on which backend is
    // passed in.
    o.width = width.value_or(backend.defaultWidth);
    o.height = height.value_or(backend.defaultHeight);
    o.retainFrames = !fullRedraw;
    return o;
}

}  // namespace engine
