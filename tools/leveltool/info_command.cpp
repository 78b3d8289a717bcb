/*
 * Loads one level file, walks its regions once to add up their sizes, and writes the totals with
 * the palette as a single JSON object to stdout. Wrong arguments and load failures return 1 before
 * any JSON is printed, so a script reading stdout never gets half a result.
 */
#include "info_command.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>

#include "coloring/level_format/level_file_writer.h"
#include "level_input.h"

namespace leveltool {
namespace {

constexpr const char* kUsage =
    "usage: leveltool info FILE\n"
    "Prints the level file as JSON: imageWidth, imageHeight, colors ([r, g, b] 0..255), regions, points,\n"
    "triangles, and colorsUsed (how many distinct colour indices the regions use; negative ones are not counted).\n";

}  // namespace

int runInfo(std::span<char*> args) {
    if (args.size() == 1 && (std::string_view(args[0]) == "--help" || std::string_view(args[0]) == "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // The size test comes first, so args[0] is read only when it exists.
    if (args.size() != 1 || std::string_view(args[0]).starts_with("--")) {
        std::fputs(kUsage, stderr);
        return fail("info", args.empty() ? "no level file given" : "expected one level file and no options");
    }
    coloring::LevelFileData data;
    if (!loadLevel("info", args[0], data)) return 1;

    nlohmann::json colors = nlohmann::json::array();
    for (const auto& c : data.colors)
        colors.push_back({coloring::colorComponentToByte(c.r), coloring::colorComponentToByte(c.g),
                          coloring::colorComponentToByte(c.b)});
    // Corner indices are summed over the regions and divided by three at the end: 12 indices are
    // reported as 4 triangles.
    std::uint64_t points = 0, indices = 0;
    std::set<std::int32_t> used;
    for (const auto& r : data.regions) {
        points += r.points.size();
        indices += r.triangles.size();
        // The set folds repeats: regions with colour indices 0, 2, 2 and -1 give colorsUsed 2.
        if (r.colorIndex >= 0) used.insert(r.colorIndex);
    }
    nlohmann::json out = {
        {"imageWidth", data.imageWidth},
        {"imageHeight", data.imageHeight},
        {"colors", colors},
        {"regions", data.regions.size()},
        {"points", points},
        {"triangles", indices / 3},
        {"colorsUsed", used.size()},
    };
    std::fputs((out.dump(2) + "\n").c_str(), stdout);
    return 0;
}

}  // namespace leveltool
