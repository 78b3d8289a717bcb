// Whole-file reads answer "unreadable" for anything that is not a regular
// file, instead of throwing (a directory) or blocking (a named pipe).
#include "engine/files.h"
#include "engine/input_limits.h"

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
        // The process id keeps test runs going on at the same time apart; the removal below clears
        // what an earlier process with the same id may have left.
        dir_ = fs::temp_directory_path() / ("sc_files_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(FilesTest, ReadsRegularFilesWhole) {
    // The length is given because the literal holds a zero byte: three letters, the zero and three
    // letters make 7. Without it only "one" would be written, and a reader that stops at a zero
    // byte would go unnoticed.
    std::ofstream(dir_ / "a.txt", std::ios::binary) << std::string("one\0two", 7);
    auto text = engine::files::readText(dir_ / "a.txt");
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, std::string("one\0two", 7));
    auto bytes = engine::files::readBytes(dir_ / "a.txt");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 7u);
    std::ofstream(dir_ / "empty.txt");
    // An empty file is a successful read of nothing, which differs from the empty optional given
    // for an unreadable file.
    EXPECT_EQ(engine::files::readText(dir_ / "empty.txt"), std::string());
}

TEST_F(FilesTest, AnythingButARegularFileIsUnreadable) {
    fs::create_directories(dir_ / "folder");
    // Nothing ever writes to this pipe, so a plain open for reading would wait forever and hang
    // the test.
    ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0600), 0);
    // A link is judged by what it points to, here a directory.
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

TEST_F(FilesTest, AFileOverTheSizeLimitIsNotReadWhole) {
    const auto limit = static_cast<std::uintmax_t>(engine::limits::kFileBytes.value);
    // The files must exist before they can be resized. Each stream is a temporary, so it is closed
    // before the resize below.
    for (auto& file : {dir_ / "at-limit.bin", dir_ / "over.bin"}) std::ofstream(file).put('x');
    fs::resize_file(dir_ / "at-limit.bin", 1024);  // sparse: no real bytes on disk
    fs::resize_file(dir_ / "over.bin", limit + 1);
    EXPECT_TRUE(engine::files::readBytes(dir_ / "at-limit.bin"));
    EXPECT_FALSE(engine::files::readText(dir_ / "over.bin"));
    EXPECT_FALSE(engine::files::readBytes(dir_ / "over.bin"));
}

// Dereferences unchecked, so the file must be readable.
std::string contentOf(const fs::path& p) { return *engine::files::readText(p); }

// The first copy gets no number and the next ones get .2 and .3. The first two rounds move the
// file away, so the next round writes a new one; the third copies, so the original is still there
// at the end.
TEST_F(FilesTest, KeepAsideNumbersEveryCopyAndNeverReplacesOne) {
    using engine::files::KeepMode;
    const fs::path file = dir_ / "settings.json";
    std::string error;
    std::vector<fs::path> kept;
    for (int i = 1; i <= 3; ++i) {
        std::ofstream(file) << "damaged " << i;
        auto aside = engine::files::keepAside(file, i == 3 ? KeepMode::Copy : KeepMode::Move, error);
        ASSERT_TRUE(aside) << error;
        kept.push_back(*aside);
    }
    EXPECT_EQ(kept, (std::vector<fs::path>{dir_ / "settings.json.damaged", dir_ / "settings.json.damaged.2",
                                           dir_ / "settings.json.damaged.3"}));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(contentOf(kept[i]), "damaged " + std::to_string(i + 1));
    EXPECT_EQ(contentOf(file), "damaged 3") << "a copy leaves the file in place";
}

// Every name keepAside may use is taken beforehand, with the bare .damaged standing for number 1.
// The failed move must leave both the file and the existing copies as they were.
TEST_F(FilesTest, KeepAsideFailsTruthfullyWhenNoNameIsFree) {
    const fs::path file = dir_ / "save.txt";
    std::ofstream(file) << "damaged";
    for (int n = 1; n <= engine::files::kMaxKeptCopies; ++n)
        std::ofstream(dir_ / (n == 1 ? "save.txt.damaged" : "save.txt.damaged." + std::to_string(n))) << n;
    std::string error;
    EXPECT_FALSE(engine::files::keepAside(file, engine::files::KeepMode::Move, error));
    EXPECT_NE(error.find("taken"), std::string::npos) << error;
    EXPECT_EQ(contentOf(file), "damaged");
    EXPECT_EQ(contentOf(dir_ / "save.txt.damaged"), "1");
}

}  // namespace
