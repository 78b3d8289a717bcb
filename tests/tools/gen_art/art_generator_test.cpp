// The art generator as the build runs it: a second run over unchanged
// output leaves every file (and its timestamp) alone, a damaged file is
// written again, and bad options fail instead of writing nothing quietly.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

// Runs the real gen_art program through the shell and judges it by its exit status and the files
// it leaves. Each test gets its own fresh output folder from SetUp, which TearDown deletes. Most
// runs ask for the dances alone, which gives a known count of 112 files.
const fs::path kGenerator = fs::path(SC_BIN_DIR) / "gen_art";

class ArtGenerator : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping here also skips the test body, but TearDown still runs, with out_ empty.
        if (!fs::exists(kGenerator)) GTEST_SKIP() << "gen_art is not built";
        out_ = fs::temp_directory_path() /
               ("sc_art_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        fs::create_directories(out_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(out_, ec);
    }

    int run(const std::string& args) {
        // The quotes keep paths with spaces together; args stays unquoted so that the shell splits
        // it into separate options.
        const std::string cmd = "'" + kGenerator.string() + "' --out '" + out_.string() + "' " + args +
                                " >/dev/null 2>&1";
        return std::system(cmd.c_str());
    }

    std::map<fs::path, fs::file_time_type> snapshot() {
        std::map<fs::path, fs::file_time_type> times;
        for (const auto& e : fs::recursive_directory_iterator(out_)) {
            // Comparing two of these maps reveals added and removed files as well as changed
            // timestamps.
            if (e.is_regular_file()) times[e.path()] = e.last_write_time();
        }
        return times;
    }

    fs::path out_;
};

TEST_F(ArtGenerator, SecondRunLeavesUnchangedFilesAlone) {
    ASSERT_EQ(run("--only dances"), 0);
    const auto first = snapshot();
    ASSERT_EQ(first.size(), 112u);
    // Lets the clock move on, so that a file written again would get a different timestamp.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_EQ(run("--only dances"), 0);
    EXPECT_EQ(snapshot(), first);
}

TEST_F(ArtGenerator, DamagedFileIsWrittenAgainWithoutLeftovers) {
    ASSERT_EQ(run("--only dances"), 0);
    const fs::path dance = out_ / "Animations/Clips/7.anim.json";
    std::ifstream in(dance);
    const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(good.empty());
    // The temporary stream closes at the end of this statement, so the damaged text is on disk
    // before the generator runs.
    std::ofstream(dance, std::ios::trunc) << "{ half a fi";
    ASSERT_EQ(run("--only dances"), 0);
    std::ifstream again(dance);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>()), good);
    // Temp files are renamed into place, never left behind.
    for (const auto& e : fs::recursive_directory_iterator(out_)) {
        EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
    }
}

TEST_F(ArtGenerator, BadOptionsFail) {
    EXPECT_NE(run("--only everything"), 0);
    EXPECT_NE(run("--jobs"), 0);
    EXPECT_NE(run("--font /nonexistent/font.ttf --only font"), 0);
    // Looks at the folder after all three failed runs, so none of them may have left a file.
    EXPECT_TRUE(fs::is_empty(out_));
}

}  // namespace
