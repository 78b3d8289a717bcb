/*
 * Runs an import from argument list to written files. The options are parsed and the output paths
 * checked first, so mistakes there show up before any picture is decoded; then the pictures are
 * loaded, a detail preset is applied if one was asked for, the importer builds the level and two
 * files are written. Each step reports failure through a shared error string, which ends the run
 * with exit code 1. Progress and summaries go to stderr, leaving stdout for the help text and the
 * JSON statistics.
 */
#include "leveltool/import_command.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "coloring/level_format/level_file_output.h"
#include "coloring/level_import/detail_preset.h"
#include "coloring/level_import/image_input.h"
#include "coloring/level_import/level_importer.h"
#include "platform/support/atomic_file.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "usage: leveltool import IMAGE --out DIR/NAME [--detail easy|medium|hard] [--colors N] [--min-region PX]\n"
    "                        [--max-size PX] [--line-width PX] [--tolerance PX] [--id ID] [--resource-root DIR]\n"
    "                        [--threads N] [--stats]\n"
    "       leveltool import --lineart ART --colors-from REF --out DIR/NAME [options as above]\n";

// What the command line asked for. The *Given flags tell a value the user typed from a default,
// which later decides whether a default or preset may replace it.
struct Options {
    std::string image, lineart, colorsFrom, out, id, resourceRoot;
    bool stats = false;
    bool lineWidthGiven = false;
    bool colorsGiven = false, minRegionGiven = false;
    std::optional<level_import::Detail> detail;
    level_import::ImportSettings settings;
};

// Accepts the text only if the whole of it is a number that fits the type: "12px" stops at the p
// and fails, and so do an empty text and a leading space.
template <class T>
bool parseNumber(std::string_view text, T& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// Fills `o` from the arguments, then checks that they fit together. False means `error` holds the
// reason.
bool parseOptions(std::span<char*> args, Options& o, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view a = args[i];
        // Advances the loop's own index, so the value is not read again as an option. The next
        // argument is taken as it stands, even if it begins with a dash; no value means the
        // arguments have run out.
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= args.size()) return std::nullopt;
            return std::string_view(args[++i]);
        };
        auto text = [&](std::string& into) {
            auto v = value();
            if (!v) return false;
            into = *v;
            return true;
        };
        auto number = [&](auto& into) {
            auto v = value();
            return v && parseNumber(*v, into);
        };
        bool ok = true;
        if (a == "--out") ok = text(o.out);
        else if (a == "--id") ok = text(o.id);
        else if (a == "--resource-root") ok = text(o.resourceRoot);
        else if (a == "--lineart") ok = text(o.lineart);
        else if (a == "--colors-from") ok = text(o.colorsFrom);
        else if (a == "--colors") ok = o.colorsGiven = number(o.settings.colors);
        else if (a == "--min-region") ok = o.minRegionGiven = number(o.settings.minRegion);
        else if (a == "--detail") {
            // The error is set here because the allowed words are more helpful than the general
            // message below.
            auto v = value();
            level_import::Detail d{};
            if (!v || !level_import::parseDetail(*v, d)) {
                error = "--detail must be easy, medium or hard";
                return false;
            }
            o.detail = d;
        } else if (a == "--max-size") ok = number(o.settings.maxSize);
        else if (a == "--threads") ok = number(o.settings.threads);
        else if (a == "--tolerance") ok = number(o.settings.tolerance);
        else if (a == "--line-width") ok = o.lineWidthGiven = number(o.settings.lineWidth);
        else if (a == "--stats") o.stats = true;
        else if (!a.empty() && a[0] == '-') {
            error = "unknown option " + std::string(a);
            return false;
        } else if (o.image.empty()) o.image = a;
        else {
            error = "more than one picture given (" + o.image + ", " + std::string(a) + ")";
            return false;
        }
        // One message serves both a missing value and one that does not parse.
        if (!ok) {
            error = std::string(a) + " needs a valid value";
            return false;
        }
    }
    // The first failing rule gives the message. The second test compares two truth values, so it
    // fires when exactly one of the line art and its colour reference is given.
    if (o.out.empty()) error = "--out DIR/NAME is required";
    else if (!o.lineart.empty() != !o.colorsFrom.empty()) error = "--lineart and --colors-from go together";
    else if (!o.lineart.empty() && !o.image.empty()) error = "give either a picture or --lineart, not both";
    else if (o.lineart.empty() && o.image.empty()) error = "no picture given";
    else if (!o.lineart.empty() && o.detail) error = "--detail is for photos, not --lineart";
    if (!error.empty()) return false;
    // Line art brings its own lines; no extra outline unless asked for.
    if (!o.lineart.empty() && !o.lineWidthGiven) o.settings.lineWidth = 0;
    // Comes last, so the settings are checked with the line width adjusted for line art.
    return level_import::checkSettings(o.settings, error);
}

// The descriptor file holds the id and the resource path on separate lines, so a line break inside
// either would shift its contents.
bool hasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// Where the two files go and what the descriptor says: `descriptor` is the path given with --out,
// `bytes` the level data beside it.
struct OutputPaths {
    fs::path descriptor, bytes;
    std::string id, resourcePath;
};

// Works out and checks where the files go before any work is done, so a bad
// --out fails at once and leaves nothing behind.
bool prepareOutput(const Options& o, OutputPaths& p, std::string& error) {
    std::error_code ec;
    // Makes the path absolute and resolves "." and ".." by text alone, without looking at the
    // disk. A path ending in a slash leaves an empty name, which is refused below.
    fs::path out = fs::absolute(fs::path(o.out), ec).lexically_normal();
    std::string name = out.filename().string();
    if (ec || name.empty() || name == "." || name == ".." || hasLineBreak(name)) {
        error = "--out must name a file: " + o.out;
        return false;
    }
    p.descriptor = out;
    // An output named "cat" puts its level data in "cat_bytes" in the same folder.
    p.bytes = out.parent_path() / (name + "_bytes");
    p.id = o.id.empty() ? name : o.id;
    if (hasLineBreak(p.id)) {
        error = "--id must be a single line";
        return false;
    }
    // Without --resource-root, the root is the folder above the one that holds the output:
    // /res/levels/cat gives the root /res and the resource path "levels/cat".
    fs::path root = o.resourceRoot.empty() ? out.parent_path().parent_path()
                                           : fs::absolute(fs::path(o.resourceRoot), ec).lexically_normal();
    fs::path relative = out.lexically_relative(root);
    std::string rel = relative.generic_string();
    // A relative path that climbs with ".." lies outside the root, and "." is the root itself;
    // neither can be a resource path.
    if (relative.empty() || rel == "." || rel.starts_with("..") || hasLineBreak(rel)) {
        error = "--out " + o.out + " is not inside the resource root " + root.string();
        return false;
    }
    p.resourcePath = rel;
    // The folders are made only when the files are written; here it is
    // enough that the nearest existing one is a folder.
    fs::path existing = out.parent_path();
    while (!fs::exists(existing, ec) && existing.has_relative_path()) existing = existing.parent_path();
    // The loop above has climbed to the nearest path that exists. If that is a plain file, the
    // missing folders could not be created beneath it.
    if (!fs::is_directory(existing, ec)) {
        error = "cannot write to " + out.parent_path().string() + ": " + existing.string() + " is not a folder";
        return false;
    }
    // Both names are tested, since a folder in place of either one would block its file.
    if (fs::is_directory(p.descriptor) || fs::is_directory(p.bytes)) {
        error = "cannot write " + p.descriptor.string() + ": a folder of that name is in the way";
        return false;
    }
    return true;
}

// Writes the level data first and the descriptor last, so the descriptor appears only once the
// data it points to is complete.
bool writeOutput(const coloring::LevelFileData& level, const OutputPaths& p, std::string& error) {
    if (!coloring::writeLevelFile(p.bytes, level, error)) return false;
    // Two lines with no line break at the end, such as "cat" and then "levels/cat".
    if (!platform::writeFileAtomically(p.descriptor, p.id + "\n" + p.resourcePath, error)) {
        std::error_code ec;
        fs::remove(p.bytes, ec);  // a level file without its descriptor is never found
        return false;
    }
    return true;
}

}  // namespace

// Returns 0 when both files are written or help was shown, and 1 for a failure reported by any
// step.
int runImport(std::span<char*> args) {
    // Help is recognised only as the sole argument; next to others, --help is refused as an
    // unknown option.
    if (args.size() == 1 && (std::string_view(args[0]) == "--help" || std::string_view(args[0]) == "-h")) {
        std::cout << kUsage;
        return 0;
    }
    Options o;
    std::string error;
    if (!parseOptions(args, o, error)) {
        // Only mistakes in the options repeat the usage text; later failures print just their
        // reason.
        std::cerr << "leveltool import: " << error << "\n" << kUsage;
        return 1;
    }
    OutputPaths paths;
    if (!prepareOutput(o, paths, error)) {
        std::cerr << "leveltool import: " << error << "\n";
        return 1;
    }
    // Set after the options are parsed and before the import, which receives these settings.
    o.settings.progress = [](const std::string& line) { std::cerr << "import: " << line << "\n"; };

    // The total runs from here until both files are written, so it also covers time between the
    // named stages and can exceed their sum.
    const auto start = std::chrono::steady_clock::now();
    platform::Image picture, reference;
    std::cerr << "import: reading " << (o.lineart.empty() ? o.image : o.lineart) << "\n";
    std::string pictureWarning, referenceWarning;
    // The second load happens only for line art, and only if the first one worked, so `error`
    // describes the load that failed.
    bool loaded = level_import::loadImageFile(o.lineart.empty() ? o.image : o.lineart, picture, error, nullptr,
                                              &pictureWarning) &&
                  (o.lineart.empty() ||
                   level_import::loadImageFile(o.colorsFrom, reference, error, nullptr, &referenceWarning));
    double decodeSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Printed before the result is checked, so a warning is shown even when loading fails.
    for (const std::string* warning : {&pictureWarning, &referenceWarning})
        if (!warning->empty()) std::cerr << "import: warning: " << *warning << "\n";
    if (!loaded) {
        std::cerr << "leveltool import: " << error << "\n";
        return 1;
    }
    // Has to wait until the picture is loaded, because the preset needs its width and height.
    if (o.detail) {
        // The preset's sizes follow from the picture's; explicit values win.
        const level_import::ImportSettings given = o.settings;
        // May overwrite values the user typed, so those are put back from the copy: with --detail
        // hard --colors 12 the colour count stays 12. Only the colour count and the smallest
        // region are restored this way.
        level_import::applyDetail(*o.detail, picture.width, picture.height, o.settings);
        if (o.colorsGiven) o.settings.colors = given.colors;
        if (o.minRegionGiven) o.settings.minRegion = given.minRegion;
        std::cerr << "import: detail " << level_import::detailName(*o.detail) << ": " << o.settings.colors
                  << " colours, at most " << o.settings.maxRegions << " regions, regions at least "
                  << o.settings.minRegion << " px with room for " << o.settings.tapWidth << " px inside the outline\n";
    }
    coloring::LevelFileData level;
    level_import::ImportReport report;
    // Added before the importer receives the report, since decoding happens outside it.
    report.stages.push_back({"decode", decodeSeconds});
    // A single picture and line art with a colour reference take different importers, but both
    // fill the same level and report, so the rest of the function is shared.
    bool imported = o.lineart.empty()
                        ? level_import::importPicture(picture, o.settings, level, report, error)
                        : level_import::importLineArt(picture, reference, o.settings, level, report, error);
    if (!imported) {
        std::cerr << "leveltool import: " << error << "\n";
        return 1;
    }
    auto writeStart = std::chrono::steady_clock::now();
    if (!writeOutput(level, paths, error)) {
        std::cerr << "leveltool import: " << error << "\n";
        return 1;
    }
    auto end = std::chrono::steady_clock::now();
    report.stages.push_back({"write", std::chrono::duration<double>(end - writeStart).count()});
    double total = std::chrono::duration<double>(end - start).count();
    std::error_code ec;
    // Asks through an error code instead of an exception, so a failed size query cannot turn a
    // finished import into a failure.
    auto fileBytes = static_cast<std::uintmax_t>(fs::file_size(paths.bytes, ec));

    std::cerr << "import: wrote " << paths.descriptor.string() << " (resource " << paths.resourcePath << ", id "
              << paths.id << ")\n"
              << "import: " << level.imageWidth << "x" << level.imageHeight << ", " << report.regions << " regions, "
              << report.colors << " colours, " << report.vertices << " vertices, " << report.triangles << " triangles, "
              << fileBytes << " bytes; " << report.mergedRegions << " merged, " << report.droppedRegions << " dropped\n"
              << "import: seconds:";
    // snprintf cuts text that does not fit, so a long stage name is shortened instead of running
    // past the buffer.
    char buffer[64];
    for (const auto& s : report.stages) {
        std::snprintf(buffer, sizeof buffer, " %s %.3f", s.name.c_str(), s.seconds);
        std::cerr << buffer;
    }
    std::snprintf(buffer, sizeof buffer, ", total %.3f\n", total);
    std::cerr << buffer;

    if (o.stats) {
        nlohmann::json seconds = nlohmann::json::object();
        // Keyed by stage name, so two stages with the same name would leave only the later time.
        // The total is set after the loop and would replace a stage of that name.
        for (const auto& s : report.stages) seconds[s.name] = s.seconds;
        seconds["total"] = total;
        nlohmann::json stats = {{"width", level.imageWidth},
                                {"height", level.imageHeight},
                                {"regions", report.regions},
                                {"colors", report.colors},
                                {"vertices", report.vertices},
                                {"triangles", report.triangles},
                                {"fileBytes", fileBytes},
                                {"mergedRegions", report.mergedRegions},
                                {"droppedRegions", report.droppedRegions},
                                {"seconds", seconds}};
        // The whole object goes out as one line of JSON, easy for a script to read.
        std::cout << stats.dump() << "\n" << std::flush;
    }
    return 0;
}
