// The audio generator as the build runs it: it writes what the table needs, gives the
// same bytes every run, leaves unchanged files alone, removes files a changed table no
// longer needs, leaves no temporary files behind, and refuses a broken table.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "tools/audio_test_support.h"

namespace {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class GeneratorRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("gen_audio_test_" + std::to_string(std::random_device{}()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // One character with one sound set and one track; runs the generator on it.
    int run(const std::string& tableJson) {
        fs::path table = dir / "table.json";
        std::ofstream(table) << tableJson;
        std::string command = "'" SC_BIN_DIR "/gen_audio' --table '" + table.string() + "' --out '" +
                              (dir / "content").string() + "' --manifest '" + (dir / "manifest").string() + "' > '" +
                              (dir / "log").string() + "' 2>&1";
        return std::system(command.c_str());
    }
    static std::string tableWithSet(int start) {
        return R"({"characters":[{"ResimNo":1,"KarakterAdi":"Deneme","SesBaslangicNumaralari":)" +
               std::to_string(start) + R"(,"MusicNumaralari":2}]})";
    }
    fs::path clip(int n) const { return dir / "content/0_Sounds/KarakterSesleri" / (std::to_string(n) + ".ogg"); }

    fs::path dir;
};

TEST_F(GeneratorRun, RewritesOnlyWhatChangedAndRemovesWhatIsNoLongerNeeded) {
    ASSERT_EQ(run(tableWithSet(21)), 0) << readBytes(dir / "log");
    for (int n : {1, 12, 21, 24}) EXPECT_TRUE(fs::exists(clip(n))) << n;
    EXPECT_FALSE(fs::exists(clip(13)));
    EXPECT_TRUE(fs::exists(dir / "content/0_Sounds/Music/32.ogg"));
    EXPECT_TRUE(fs::exists(dir / "content/0_Sounds/Music/Music1.ogg"));
    // Same bytes as the build's own run (other process, other thread count).
    EXPECT_EQ(readBytes(clip(1)), readBytes(audio_test::clipPath(1)));

    // Mark a file as old: if the next run rewrote it, its time would be new again.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365);
    fs::last_write_time(clip(1), old);

    ASSERT_EQ(run(tableWithSet(25)), 0) << readBytes(dir / "log");
    EXPECT_EQ(fs::last_write_time(clip(1)), old) << "an unchanged file was rewritten";
    for (int n : {21, 22, 23, 24}) EXPECT_FALSE(fs::exists(clip(n))) << n << " is no longer needed";
    for (int n : {25, 28}) EXPECT_TRUE(fs::exists(clip(n))) << n;
    for (const auto& e : fs::recursive_directory_iterator(dir / "content"))
        EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
}

TEST_F(GeneratorRun, RefusesABrokenTableAndWritesNothing) {
    EXPECT_NE(run(R"({"characters":[{"ResimNo":2}]})"), 0);
    EXPECT_NE(readBytes(dir / "log").find("characters[0].ResimNo: is 2, expected 1"), std::string::npos)
        << readBytes(dir / "log");
    EXPECT_FALSE(fs::exists(dir / "content"));
}

}  // namespace
