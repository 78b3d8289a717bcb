/*
 * Parses the words after "render", loads the level and hands both to renderPicture. Checks that
 * need only the command line happen in parseOptions, before any file is touched; the selected
 * colour is compared with the palette once the level is loaded. Wrong arguments print the usage
 * and the error to stderr, while later failures print the error alone.
 */
#include "render_command.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "coloring/level_format/level_file_data.h"
#include "level_input.h"
#include "picture_render.h"

namespace leveltool {
namespace {

constexpr const char* kUsage =
    "usage: leveltool render FILE --out PNG [--colored none|all] [--select N] [--scale S] [--numbers]\n"
    "Draws the level's picture: black background and outlines, regions white (--colored none, the default)\n"
    "or in their palette colour (--colored all). --select N draws the uncoloured regions of colour index N\n"
    "(0-based) with the highlight pattern; --scale S (default 1) sets output pixels per picture pixel;\n"
    "--numbers draws the colour number of each uncoloured region at its label point and size.\n";

struct Options {
    std::string file;
    std::string out;
    RenderSettings settings;
    bool help = false;
};

// The whole text must be a number: "12px", an empty word or "+5" gives nullopt, since from_chars
// takes no plus sign and has to stop exactly at the end.
template <class T>
std::optional<T> number(std::string_view text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// False with the error text.
bool parseOptions(std::span<char*> args, Options& o, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Takes the next word and moves i past it, so the loop does not see it again as an
        // argument. The word is taken as it stands, even if it starts with a dash.
        auto value = [&](std::string_view& v) {
            if (i + 1 >= args.size()) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        std::string_view v;
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so a wrong option later in the line is still an error.
            o.help = true;
        } else if (arg == "--out") {
            if (!value(v)) return false;
            o.out = v;
        } else if (arg == "--colored") {
            if (!value(v)) return false;
            if (v != "none" && v != "all") {
                error = "--colored takes none or all, not '" + std::string(v) + "'";
                return false;
            }
            o.settings.colored = v == "all";
        } else if (arg == "--select") {
            if (!value(v)) return false;
            auto n = number<int>(v);
            if (!n || *n < 0) {
                error = "--select takes a colour index (0 or more), not '" + std::string(v) + "'";
                return false;
            }
            o.settings.selectedColor = *n;
        } else if (arg == "--scale") {
            if (!value(v)) return false;
            auto s = number<float>(v);
            // from_chars also reads "inf" and "nan" as floats, which is why the finite check is
            // needed.
            if (!s || !std::isfinite(*s) || *s <= 0) {
                error = "--scale takes a number above 0, not '" + std::string(v) + "'";
                return false;
            }
            o.settings.scale = *s;
        } else if (arg == "--numbers") {
            o.settings.numbers = true;
        } else if (arg.starts_with("-")) {
            error = "unknown option '" + std::string(arg) + "'";
            return false;
        } else if (o.file.empty()) {
            o.file = arg;
        } else {
            error = "more than one level file given ('" + o.file + "', '" + std::string(arg) + "')";
            return false;
        }
    }
    // Help needs neither a level nor an output file, so it returns before those checks.
    if (o.help) return true;
    if (o.file.empty()) error = "no level file given";
    else if (o.out.empty()) error = "no output file given (--out PNG)";
    // The result is read from the error text, so the caller must pass in an empty string.
    return error.empty();
}

}  // namespace

int runRender(std::span<char*> args) {
    Options o;
    std::string error;
    if (!parseOptions(args, o, error)) {
        std::fputs(kUsage, stderr);
        return fail("render", error);
    }
    if (o.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    coloring::LevelFileData data;
    if (!loadLevel("render", o.file, data)) return 1;
    const int selected = o.settings.selectedColor;
    // With 5 colours, 4 is the last index accepted. The sign is tested first because -1, no
    // selection, would become a huge number in the cast.
    if (selected >= 0 && static_cast<std::size_t>(selected) >= data.colors.size())
        return fail("render", "--select " + std::to_string(selected) + ": the palette has " +
                                  std::to_string(data.colors.size()) + " colours (indices from 0)");
    if (!renderPicture(data, o.settings, o.out, error)) return fail("render", error);
    return 0;
}

}  // namespace leveltool
