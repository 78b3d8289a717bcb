// The include graph of src/: each folder includes only its own headers and
// those of the folders below it, and no system folder includes SDL.
//
//   platform <- engine <- core <- framework <- {soundtest, ads, popups, coloring} <- demo
//
// The four subsystems never include each other; they meet through core and
// framework. The demo scenes' behaviours sit on top and nothing includes them.
// Below the top folders:
// - outside platform/, only its interfaces (platform/devices/) and mechanisms
//   (platform/support/) are named: the backends (desktop, sdl, testing), their
//   internals (detail) and the tables that pick one (backends) stay inside;
// - inside platform/, the interfaces and mechanisms name no backend;
// - the level file format (coloring/level_format) is the bottom of the coloring
//   book, the importer (coloring/level_import) stands on it alone, and only My
//   Photos names the importer or is named by nothing (both are libraries of their own).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// What one top folder of src/ may include; its own headers are always allowed and so are not
// listed.
struct FolderRule {
    std::set<std::string> mayInclude;  // besides the folder itself
    // Kept apart from mayInclude because SDL is no folder of src/, and a folder that may use
    // platform may still be barred from SDL.
    bool mayIncludeSdl;
};

// The keys serve twice: they are the folders that src/ may hold, and the names that count as the
// program's own in an include. A new top folder needs an entry here, or each source file in it is
// reported.
const std::map<std::string, FolderRule>& graph() {
    // Shared by the four subsystems and naming none of them, which is what keeps them from
    // including each other. It is declared before kGraph because kGraph copies it.
    static const std::set<std::string> kBelowSubsystems = {"framework", "core", "engine", "platform"};
    static const std::map<std::string, FolderRule> kGraph = {
        {"platform", {{}, true}},
        {"engine", {{"platform"}, true}},
        {"core", {{"engine", "platform"}, false}},
        {"framework", {{"core", "engine", "platform"}, false}},
        {"soundtest", {kBelowSubsystems, false}},
        {"ads", {kBelowSubsystems, false}},
        {"popups", {kBelowSubsystems, false}},
        {"coloring", {kBelowSubsystems, false}},
        {"demo", {{"coloring", "framework", "core", "engine", "platform"}, false}},
    };
    return kGraph;
}

bool isSourceFile(const fs::path& p) {
    // Extensions are compared with their dot and in exact case; a file with another extension is
    // neither counted nor checked.
    static const std::set<std::string> kExtensions = {".h", ".hpp", ".cpp", ".cc", ".inl"};
    return kExtensions.count(p.extension().string()) > 0;
}

bool namesSdl(const std::string& target) {
    // rfind with position 0 tests only the start of the text, so this is a prefix test. It catches
    // SDL.h and SDL2/SDL.h as well as the SDL backend's headers.
    return target.rfind("SDL", 0) == 0 || target.rfind("platform/sdl/", 0) == 0;
}

bool startsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

// An empty prefix matches every text and an empty list matches none; the rules below use the first
// as "any file" and the second as "no exception".
bool startsWithAny(const std::string& text, std::initializer_list<std::string_view> prefixes) {
    for (auto prefix : prefixes)
        if (startsWith(text, prefix)) return true;
    return false;
}

// A rule below the top folders: files whose path (below src/) starts with one
// of `from` (and with none of `except`) may not include a header that starts
// with one of `forbidden`.
struct SubFolderRule {
    // These lists only refer to their arrays. They stay valid because the rules are written
    // straight into the table at namespace scope; a rule filled in inside a function and returned
    // from it would dangle.
    std::initializer_list<std::string_view> from;
    std::initializer_list<std::string_view> except;
    std::initializer_list<std::string_view> forbidden;
    const char* why;
};

// Tried from top to bottom, and the first broken rule gives the message. These rules add to the
// folder graph: core may include platform, yet the first entry still bars it from
// platform/testing/.
const SubFolderRule kSubFolderRules[] = {
    {{""},
     {"platform/"},
     {"platform/desktop/", "platform/sdl/", "platform/testing/", "platform/detail/", "platform/backends/"},
     "a concrete backend outside platform/"},
    {{"platform/devices/", "platform/support/"},
     {},
     {"platform/desktop/", "platform/sdl/", "platform/testing/", "platform/backends/"},
     "an interface naming a backend"},
    {{"coloring/level_format/"}, {}, {"coloring/"}, "the level format naming the coloring book"},
    {{"coloring/level_import/"},
     {},
     {"coloring/levels/", "coloring/picture/", "coloring/screens/", "coloring/native/", "coloring/my_photos/",
      "coloring/game_", "coloring/coloring_"},
     "the importer naming more than the level format"},
    {{"coloring/"},
     {"coloring/my_photos/", "coloring/level_import/"},
     {"coloring/my_photos/", "coloring/level_import/"},
     "the coloring library naming a library linked above it"},
};

// Keeps the closing slash: "core/a.cpp" gives "core/". Without a slash rfind gives npos, which
// wraps to 0 when 1 is added, so the result is empty.
std::string folderOf(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }

// The rule an include breaks, or nullptr. A header of the file's own folder
// breaks none.
const SubFolderRule* brokenSubFolderRule(const std::string& file, const std::string& target) {
    // Needed because a forbidden prefix can cover the file's own folder: level_format may not name
    // "coloring/", yet must reach its own headers. The folders must be equal; a subfolder does not
    // count as the same one.
    if (folderOf(file) == folderOf(target)) return nullptr;
    // A rule applies if the file matches from and not except. For coloring/a.cpp including
    // coloring/level_import/level_importer.h, the first rule covers the file but does not forbid
    // the header, the next three do not cover the file, and the last one is broken.
    for (const auto& rule : kSubFolderRules)
        if (startsWithAny(file, rule.from) && !startsWithAny(file, rule.except) &&
            startsWithAny(target, rule.forbidden))
            return &rule;
    return nullptr;
}

struct Scan {
    // Counts the source files looked at, so a test can tell a clean result from a scan that found
    // nothing to check.
    int files = 0;
    std::vector<std::string> violations;  // "src/core/x.cpp:3: core includes "ads/y.h""
};

// The path below src/ in relative is matched against the subfolder rules, while shown appears only
// in messages. The folder must be the one that rule belongs to.
void checkFile(const fs::path& file, const std::string& relative, const std::string& shown, const std::string& folder,
               const FolderRule& rule, Scan& scan) {
    // Tied to the start of the line with only blanks before the #, so an include behind // does
    // not match. It takes both quotes and angle brackets and captures the path between them: "  #
    // include <coloring/b.h>" gives coloring/b.h.
    static const std::regex kInclude(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    std::ifstream in(file);
    std::string line;
    // The count goes up in the loop header, so lines skipped by continue are numbered too.
    for (int n = 1; std::getline(in, line); ++n) {
        std::smatch m;
        if (!std::regex_search(line, m, kInclude)) continue;
        const std::string target = m[1];
        // A target without a slash is taken whole, because find then gives npos: "vector" stays
        // "vector", which is no key of the graph and passes.
        const std::string top = target.substr(0, target.find('/'));
        // A header counts as wrong only if its top folder is another one, is known to the graph
        // and is not in the list; nlohmann/json.hpp is unknown and passes. For core/a.cpp
        // including framework/b.h all three conditions hold.
        const bool wrongFolder = top != folder && graph().count(top) && !rule.mayInclude.count(top);
        const bool sdl = !rule.mayIncludeSdl && namesSdl(target);
        const SubFolderRule* broken = brokenSubFolderRule(relative, target);
        // One include gives at most one entry even when it breaks several rules; the reason in
        // brackets is added only for a subfolder rule.
        if (wrongFolder || sdl || broken)
            scan.violations.push_back(shown + ":" + std::to_string(n) + ": " + folder + " includes \"" + target + "\"" +
                                      (broken ? std::string(" (") + broken->why + ")" : ""));
    }
}

Scan checkIncludeGraph(const fs::path& src) {
    Scan scan;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file() || !isSourceFile(entry.path())) continue;
        const fs::path relative = fs::relative(entry.path(), src);
        const std::string shown = "src/" + relative.generic_string();
        // The first part of the path is the top folder. For a file directly in src/ it is the
        // file's own name, which the check on the second part below catches.
        const std::string folder = relative.begin()->string();
        // Counted before the folder is looked up, so files outside the graph are part of the
        // number too.
        ++scan.files;
        auto rule = graph().find(folder);
        // Handles files directly in src/ and files in an unknown folder. The continue is needed,
        // as an unknown folder has no rule to read below.
        if (std::next(relative.begin()) == relative.end() || rule == graph().end()) {
            scan.violations.push_back(shown + ": outside the folders of the dependency graph");
            continue;
        }
        checkFile(entry.path(), relative.generic_string(), shown, folder, rule->second, scan);
    }
    return scan;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

TEST(IncludeGraph, SourceTreeFollowsTheGraph) {
    // SC_SOURCE_DIR has to name the directory that holds src/.
    const Scan scan = checkIncludeGraph(fs::path(SC_SOURCE_DIR) / "src");
    // A scan of an almost empty tree would have no violations and pass, so a minimum number of
    // files is asked for.
    EXPECT_GT(scan.files, 100) << "the source tree was not found";
    EXPECT_TRUE(scan.violations.empty()) << joined(scan.violations);
}

// Runs the same scan over small trees of one file each, to prove that it reports wrong includes
// and leaves allowed ones alone.
TEST(IncludeGraph, WrongWayIncludesAreFound) {
    struct Case {
        const char* file;
        const char* text;
        // True expects at least one violation, so one wrong include among several lines is enough;
        // false expects that every line passes.
        bool violation;
    };
    const Case cases[] = {
        {"core/a.cpp", "#include \"ads/reklam_manager.h\"\n", true},
        {"core/a.h", "#include <vector>\n#include \"soundtest/b.h\"\n", true},
        {"core/a.cpp", "#include \"framework/b.h\"\n", true},
        {"engine/a.cpp", "#include \"core/game_info.h\"\n", true},
        {"framework/a.h", "#include \"popups/b.h\"\n", true},
        {"soundtest/a.cpp", "#include \"popups/b.h\"\n", true},
        {"ads/deep/a.cpp", "  #  include <coloring/b.h>\n", true},
        {"popups/a.cpp", "#include <SDL.h>\n", true},
        {"core/a.cpp", "#include \"platform/sdl/sdl_window.h\"\n", true},
        {"extra/a.cpp", "#include \"engine/b.h\"\n", true},
        {"engine/a.cpp", "#include \"platform/testing/test_services.h\"\n", true},
        {"engine/ui/a.cpp", "#include \"platform/desktop/desktop_share_sheet.h\"\n", true},
        {"framework/a.h", "#include \"platform/desktop/simulated_ad_service.h\"\n", true},
        {"engine/a.cpp", "#include \"platform/sdl/sdl_window.h\"\n", true},
        {"platform/a.cpp", "#include \"platform/testing/test_services.h\"\n", false},
        {"coloring/a.cpp", "#include \"framework/b.h\"\n#include \"core/c.h\"\n#include \"platform/devices/d.h\"\n",
         false},
        {"popups/a.cpp", "#include \"popups/b.h\"\n#include \"engine/c.h\"\n#include <nlohmann/json.hpp>\n", false},
        {"soundtest/a.cpp", "// #include \"popups/b.h\"\n", false},
        {"engine/a.cpp", "#include \"platform/support/b.h\"\n#include <SDL.h>\n", false},
        {"platform/sdl/a.cpp", "#include <SDL.h>\n#include \"platform/sdl/b.h\"\n", false},
        // Below the top folders.
        {"engine/a.cpp", "#include \"platform/detail/ad_object.h\"\n", true},
        {"engine/a.cpp", "#include \"platform/backends/device_service_table.h\"\n", true},
        {"coloring/screens/a.cpp", "#include \"platform/backends/backend_table.h\"\n", true},
        {"engine/a.cpp", "#include \"platform/devices/window.h\"\n#include \"platform/support/job_pool.h\"\n", false},
        {"platform/devices/a.cpp", "#include \"platform/desktop/curl_fetch.h\"\n", true},
        {"platform/support/a.h", "#include \"platform/testing/test_window.h\"\n", true},
        {"platform/devices/a.h", "#include \"platform/backends/device_service_table.h\"\n", true},
        {"platform/devices/a.cpp", "#include \"platform/detail/ad_object.h\"\n#include \"platform/support/b.h\"\n",
         false},
        {"platform/backends/a.cpp", "#include \"platform/sdl/sdl_backends.h\"\n#include \"platform/testing/b.h\"\n",
         false},
        {"coloring/level_format/a.cpp", "#include \"coloring/levels/level_data.h\"\n", true},
        {"coloring/level_format/a.cpp", "#include \"coloring/level_format/b.h\"\n#include \"platform/support/c.h\"\n",
         false},
        {"coloring/level_import/a.cpp", "#include \"coloring/picture/picture_area.h\"\n", true},
        {"coloring/level_import/a.cpp", "#include \"coloring/game_manager.h\"\n", true},
        {"coloring/level_import/a.cpp", "#include \"coloring/level_format/b.h\"\n", false},
        {"coloring/screens/a.cpp", "#include \"coloring/my_photos/my_photos.h\"\n", true},
        {"coloring/a.cpp", "#include \"coloring/level_import/level_importer.h\"\n", true},
        {"coloring/my_photos/a.cpp", "#include \"coloring/level_import/b.h\"\n#include \"coloring/screens/c.h\"\n",
         false},
        {"core/a.cpp", "#include \"demo/demo_components.h\"\n", true},
        {"coloring/a.cpp", "#include \"demo/picture_demo.h\"\n", true},
        {"demo/a.cpp", "#include \"coloring/picture/b.h\"\n#include \"framework/c.h\"\n", false},
        {"demo/a.cpp", "#include \"soundtest/b.h\"\n", true},
    };
    for (const Case& c : cases) {
        // A new directory for each case keeps the count at one file. It stands in for src/ itself,
        // so the case paths begin with the top folder.
        platform_test::TempDir dir;
        ASSERT_FALSE(dir.path().empty());
        fs::create_directories((dir / c.file).parent_path());
        platform_test::writeFile(dir / c.file, c.text);
        const Scan scan = checkIncludeGraph(dir.path());
        // Shows that the file was really scanned; without it, a case that expects no violation
        // would pass on an empty tree.
        EXPECT_EQ(scan.files, 1);
        EXPECT_EQ(!scan.violations.empty(), c.violation) << c.file << ": " << c.text << joined(scan.violations);
    }
}

}  // namespace
