// The include graph of src/: each folder includes only its own headers and
// those of the folders below it, no system folder includes SDL, and only
// platform/ names a concrete backend (desktop, testing, sdl).
//
//   platform <- engine <- core <- framework <- {soundtest, ads, popups, coloring}
//
// The four subsystems never include each other; they meet through core and
// framework.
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

struct FolderRule {
    std::set<std::string> mayInclude;  // besides the folder itself
    bool mayIncludeSdl;
};

const std::map<std::string, FolderRule>& graph() {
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
    };
    return kGraph;
}

bool isSourceFile(const fs::path& p) {
    static const std::set<std::string> kExtensions = {".h", ".hpp", ".cpp", ".cc", ".inl"};
    return kExtensions.count(p.extension().string()) > 0;
}

bool namesSdl(const std::string& target) {
    return target.rfind("SDL", 0) == 0 || target.rfind("platform/sdl/", 0) == 0;
}

// The backends behind the device interfaces: only platform/ itself (its
// table of backends) and app/ pick one.
bool namesConcreteBackend(const std::string& target) {
    for (const char* folder : {"platform/desktop/", "platform/testing/", "platform/sdl/"})
        if (target.rfind(folder, 0) == 0) return true;
    return false;
}

struct Scan {
    int files = 0;
    std::vector<std::string> violations;  // "src/core/x.cpp:3: core includes "ads/y.h""
};

void checkFile(const fs::path& file, const std::string& shown, const std::string& folder, const FolderRule& rule,
               Scan& scan) {
    static const std::regex kInclude(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    std::ifstream in(file);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        std::smatch m;
        if (!std::regex_search(line, m, kInclude)) continue;
        const std::string target = m[1];
        const std::string top = target.substr(0, target.find('/'));
        const bool wrongFolder = top != folder && graph().count(top) && !rule.mayInclude.count(top);
        const bool sdl = !rule.mayIncludeSdl && namesSdl(target);
        const bool backend = folder != "platform" && namesConcreteBackend(target);
        if (wrongFolder || sdl || backend)
            scan.violations.push_back(shown + ":" + std::to_string(n) + ": " + folder + " includes \"" + target + "\"");
    }
}

Scan checkIncludeGraph(const fs::path& src) {
    Scan scan;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file() || !isSourceFile(entry.path())) continue;
        const fs::path relative = fs::relative(entry.path(), src);
        const std::string shown = "src/" + relative.generic_string();
        const std::string folder = relative.begin()->string();
        ++scan.files;
        auto rule = graph().find(folder);
        if (std::next(relative.begin()) == relative.end() || rule == graph().end()) {
            scan.violations.push_back(shown + ": outside the folders of the dependency graph");
            continue;
        }
        checkFile(entry.path(), shown, folder, rule->second, scan);
    }
    return scan;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

TEST(IncludeGraph, SourceTreeFollowsTheGraph) {
    const Scan scan = checkIncludeGraph(fs::path(SC_SOURCE_DIR) / "src");
    EXPECT_GT(scan.files, 100) << "the source tree was not found";
    EXPECT_TRUE(scan.violations.empty()) << joined(scan.violations);
}

TEST(IncludeGraph, WrongWayIncludesAreFound) {
    struct Case {
        const char* file;
        const char* text;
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
        {"framework/a.h", "#include \"platform/desktop/simulated_ad_options.h\"\n", true},
        {"engine/a.cpp", "#include \"platform/sdl/sdl_window.h\"\n", true},
        {"platform/a.cpp", "#include \"platform/testing/test_services.h\"\n", false},
        {"coloring/a.cpp", "#include \"framework/b.h\"\n#include \"core/c.h\"\n#include \"platform/d.h\"\n", false},
        {"popups/a.cpp", "#include \"popups/b.h\"\n#include \"engine/c.h\"\n#include <nlohmann/json.hpp>\n", false},
        {"soundtest/a.cpp", "// #include \"popups/b.h\"\n", false},
        {"engine/a.cpp", "#include \"platform/b.h\"\n#include <SDL.h>\n", false},
        {"platform/sdl/a.cpp", "#include <SDL.h>\n#include \"platform/sdl/b.h\"\n", false},
    };
    for (const Case& c : cases) {
        platform_test::TempDir dir;
        ASSERT_FALSE(dir.path().empty());
        fs::create_directories((dir / c.file).parent_path());
        platform_test::writeFile(dir / c.file, c.text);
        const Scan scan = checkIncludeGraph(dir.path());
        EXPECT_EQ(scan.files, 1);
        EXPECT_EQ(!scan.violations.empty(), c.violation) << c.file << ": " << c.text << joined(scan.violations);
    }
}

}  // namespace
