/*
 * Checks that a file written or copied atomically is either wholly in place or not there at all,
 * with no temporary left beside it. Both functions return an optional error, so a false result
 * means success. Each test works in its own temporary folder and lists that folder at the end,
 * which is how a forgotten temporary would show up.
 */
#include "platform/desktop/atomic_file.h"

#include <gtest/gtest.h>

#include "temp_dir.h"

namespace {

using platform_test::entries;
using platform_test::readFile;
using platform_test::TempDir;

TEST(AtomicFile, WritesAndReplacesWithoutLeavingTemporaries) {
    TempDir dir;
    auto target = dir / "save.txt";
    EXPECT_FALSE(platform::writeFileAtomically(target, "first"));
    EXPECT_FALSE(platform::writeFileAtomically(target, "second, longer"));
    EXPECT_EQ(readFile(target), "second, longer");
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"save.txt"});
}

TEST(AtomicFile, FailedReplaceKeepsTheTargetAndRemovesTheTemporary) {
    TempDir dir;
    // A non-empty folder cannot be replaced by a file: the rename fails.
    auto target = dir / "occupied";
    // The file inside makes the folder non-empty and also proves afterwards that the failed write
    // left the old content alone.
    std::filesystem::create_directory(target);
    platform_test::writeFile(target / "inside", "keep");
    auto error = platform::writeFileAtomically(target, "new");
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("occupied"), std::string::npos) << *error;
    EXPECT_EQ(readFile(target / "inside"), "keep");
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"occupied"});
}

TEST(AtomicFile, CopyReproducesTheBytesAndReportsAMissingSource) {
    TempDir dir;
    std::string bytes(200'000, '\0');
    // 7 is odd, so i * 7 runs through all 256 byte values, zero and line breaks included, before
    // repeating. A copy that treats the data as text would show.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
    platform_test::writeFile(dir / "source.png", bytes);
    EXPECT_FALSE(platform::copyFileAtomically(dir / "source.png", dir / "copy.png"));
    EXPECT_EQ(readFile(dir / "copy.png"), bytes);

    EXPECT_TRUE(platform::copyFileAtomically(dir / "missing.png", dir / "other.png"));
    EXPECT_FALSE(std::filesystem::exists(dir / "other.png"));
    EXPECT_TRUE(platform::copyFileAtomically(dir.path(), dir / "folder-copy")) << "a folder is not a file";
    // Listing the folder covers both failed copies at once: neither a target nor a temporary
    // remains.
    EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"copy.png", "source.png"}));
}

}  // namespace
