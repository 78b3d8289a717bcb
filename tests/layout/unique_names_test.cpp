// Every file of the tree has a name of its own, so a name in a log line, a
// stack trace or an editor's file list points at one file. CMakeLists.txt is
// the one name CMake requires in every folder it builds.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/temp_dir.h"

namespace {

namespace fs = std::filesystem;

bool skippedFolder(const fs::path& p) {
    const std::string name = p.filename().string();
    // Build trees, version control and tool folders are not the project's files.
    return name.rfind("build", 0) == 0 || name.rfind('.', 0) == 0 || name == "node_modules";
}

// "name: a/x.h, b/x.h" for each name that appears in more than one folder.
std::vector<std::string> repeatedNames(const fs::path& root) {
    std::map<std::string, std::vector<std::string>> byName;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        if (it->is_directory() && skippedFolder(it->path())) {
            it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file()) continue;
        const std::string name = it->path().filename().string();
        if (name == "CMakeLists.txt") continue;
        byName[name].push_back(fs::relative(it->path(), root).generic_string());
    }
    std::vector<std::string> repeated;
    for (const auto& [name, paths] : byName) {
        if (paths.size() < 2) continue;
        std::string line = name + ":";
        for (const auto& p : paths) line += " " + p;
        repeated.push_back(line);
    }
    return repeated;
}

TEST(UniqueNames, NoFileNameAppearsTwiceInTheTree) {
    const fs::path root(SC_SOURCE_DIR);
    ASSERT_TRUE(fs::exists(root / "src")) << "the source tree was not found";
    std::string shown;
    for (const auto& line : repeatedNames(root)) shown += line + "\n";
    EXPECT_TRUE(shown.empty()) << shown;
}

TEST(UniqueNames, ARepeatedNameIsFoundButBuildFoldersAndCMakeListsAreNot) {
    platform_test::TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    for (const char* file : {"src/a/math.h", "src/b/math.h", "src/a/CMakeLists.txt", "src/b/CMakeLists.txt",
                             "src/a/own.h", "build/src/own.h", "build-asan/own.h", ".git/own.h"}) {
        fs::create_directories((dir / file).parent_path());
        platform_test::writeFile(dir / file, "");
    }
    const auto repeated = repeatedNames(dir.path());
    ASSERT_EQ(repeated.size(), 1u);
    EXPECT_EQ(repeated[0].rfind("math.h: ", 0), 0u) << repeated[0];
}

}  // namespace
