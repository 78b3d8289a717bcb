// The generated content stays within its size budget: everything the build writes into the
// content folder (pictures, sounds, levels, dances, fonts) holds at most 40 MB of file data
// (decimal megabytes, as `du -s --apparent-size` sums the files): what a package of the app
// carries, whatever blocks a file system rounds each file up to. A failure names the folders
// that hold the most.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

#include "tools/content_size.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kMiB = 1024 * 1024;
constexpr std::uint64_t kContentBudget = 40'000'000;

std::string mib(std::uint64_t bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MiB", static_cast<double>(bytes) / kMiB);
    return text;
}

// The top-level folders, then the largest folders one level further down.
std::string largestFolders(const content_size::Measure& m) {
    std::ostringstream out;
    out << "top-level folders:";
    for (const auto& f : m.folders)
        if (f.folder.find('/') == std::string::npos) out << "\n  " << f.folder << "  " << mib(f.bytes);
    out << "\nlargest folders inside them:";
    int listed = 0;
    for (const auto& f : m.folders) {
        if (f.folder.find('/') == std::string::npos || f.folder.find('/') != f.folder.rfind('/')) continue;
        out << "\n  " << f.folder << "  " << mib(f.bytes);
        if (++listed == 6) break;
    }
    return out.str();
}

TEST(ContentSize, GeneratedContentStaysWithinItsBudget) {
    const fs::path content = SC_CONTENT_DIR;
    ASSERT_TRUE(fs::is_directory(content)) << content << " is missing: build the content target first";
    const content_size::Measure m = content_size::measure(content);
    EXPECT_LE(m.fileBytes, kContentBudget)
        << "the generated content holds " << mib(m.fileBytes) << " of file data (" << mib(m.diskBytes)
        << " on disk), over its budget of 40 MB (" << mib(kContentBudget) << ")\n"
        << largestFolders(m);
}

void writeBytes(const fs::path& p, size_t n) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << std::string(n, 'x');
}

// The measure the budget relies on: nested files count towards every folder above them.
TEST(ContentSize, NestedFilesCountTowardsEveryFolderAboveThem) {
    const fs::path root = fs::temp_directory_path() / ("content_size_test_" + std::to_string(std::random_device{}()));
    writeBytes(root / "small" / "a.bin", 4096);
    writeBytes(root / "big" / "b.bin", 8192);
    writeBytes(root / "big" / "deep" / "c.bin", 65536);
    const content_size::Measure m = content_size::measure(root);
    fs::remove_all(root);

    EXPECT_EQ(m.fileBytes, 4096u + 8192u + 65536u);
    EXPECT_GE(m.diskBytes, m.fileBytes);
    ASSERT_GE(m.folders.size(), 3u);
    EXPECT_EQ(m.folders[0].folder, "big");
    EXPECT_EQ(m.folders[1].folder, "big/deep");
    EXPECT_GE(m.folders[0].bytes, 8192u + 65536u);
    EXPECT_GE(m.folders[1].bytes, 65536u);
    EXPECT_LT(m.folders[1].bytes, m.folders[0].bytes);
}

}  // namespace
