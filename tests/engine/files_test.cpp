// Whole-file reads answer "unreadable" for anything that is not a regular
// file, instead of throwing (a directory) or blocking (a named pipe).
#include "engine/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("sc_files_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(FilesTest, ReadsRegularFilesWhole) {
    std::ofstream(dir_ / "a.txt", std::ios::binary) << std::string("one\0two", 7);
    auto text = engine::files::readText(dir_ / "a.txt");
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, std::string("one\0two", 7));
    auto bytes = engine::files::readBytes(dir_ / "a.txt");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 7u);
    std::ofstream(dir_ / "empty.txt");
    EXPECT_EQ(engine::files::readText(dir_ / "empty.txt"), std::string());
}

TEST_F(FilesTest, AnythingButARegularFileIsUnreadable) {
    fs::create_directories(dir_ / "folder");
    ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0600), 0);
    fs::create_symlink(dir_ / "folder", dir_ / "link-to-folder");
    const struct {
        const char* what;
        fs::path path;
    } cases[] = {
        {"missing", dir_ / "missing.txt"},
        {"directory", dir_ / "folder"},
        {"named pipe (would block)", dir_ / "pipe"},
        {"link to a directory", dir_ / "link-to-folder"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(engine::files::readText(c.path)) << c.what;
        EXPECT_FALSE(engine::files::readBytes(c.path)) << c.what;
    }
}

}  // namespace
