// leveltool end to end: the built binary run on small level files.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "coloring/level_bytes.h"
#include "engine/files.h"
#include "platform/devices/image_codec.h"

namespace {

namespace fs = std::filesystem;
using coloringtest::LevelBytes;

// The outcome of one run. The -1 stands until run() stores an exit code, and comes back when the
// shell did not exit normally, so it can match neither the 0 nor the 1 that the tests expect.
struct ToolRun {
    int code = -1;
    std::string out, err;
};

class LevelToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name keeps tests apart and the process id keeps parallel test processes apart.
        // The folder is cleared first because a process id can come round again and meet old files
        // under the same name.
        dir_ = fs::temp_directory_path() /
               ("sc_leveltool_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The stream is a temporary that dies at the end of its statement, which flushes and closes
    // the file before the path is returned and the tool opens it. An empty vector gives an empty
    // file.
    fs::path write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const fs::path p = dir_ / name;
        std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return p;
    }
    // The shell parses args, so callers put paths in single quotes; an empty string runs the tool
    // with no arguments. Both capture files are deleted before returning, otherwise otherFiles()
    // would count them as the tool's output.
    ToolRun run(const std::string& args) {
        const fs::path out = dir_ / "stdout.txt", err = dir_ / "stderr.txt";
        const std::string command = std::string(SC_BIN_DIR) + "/leveltool " + args + " > '" + out.string() + "' 2> '" +
                                    err.string() + "'";
        const int status = std::system(command.c_str());
        ToolRun r;
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = engine::files::readText(out).value_or("");
        r.err = engine::files::readText(err).value_or("");
        fs::remove(out);
        fs::remove(err);
        return r;
    }
    platform::Image readPng(const fs::path& file) {
        platform::Image image;
        auto bytes = engine::files::readBytes(file);
        std::string error;
        // The && keeps an unread file from being dereferenced. EXPECT does not stop the test, so a
        // caller can get back an image that was never decoded; the render test checks the size
        // before it reads pixels.
        EXPECT_TRUE(bytes && platform::makeSdlImageCodec()->decode(*bytes, image, error)) << error;
        return image;
    }
    // Files in the scratch folder besides the given level files.
    std::vector<std::string> otherFiles(const std::vector<fs::path>& known) {
        // known must hold paths built from dir_, as write() returns them, because entries are
        // compared as whole paths, not by file name.
        std::vector<std::string> names;
        for (auto& e : fs::directory_iterator(dir_))
            if (std::find(known.begin(), known.end(), e.path()) == known.end()) names.push_back(e.path().filename());
        return names;
    }
    fs::path dir_;
};

// 20 x 16: a red square (colour 0) at the bottom left, 10 pixels wide; an
// uncolourable strip near the top; colour 1 (blue) unused.
std::vector<std::uint8_t> fixture() {
    // Two regions of four points and two triangles each, which gives info its 8 points and 4
    // triangles. The square covers 2 up to 12 on both axes, so samples from 3 to 10 stay a pixel
    // clear of its edges.
    LevelBytes b;
    b.header(20, 16).colors({{255, 0, 0}, {0, 0, 255}}).i32(2);
    b.square(0, 2, 2, 10);
    b.region(-1, 2, 13, 16, 2, {{0, 0}, {15, 0}, {15, 2}, {0, 2}}, {0, 1, 2, 0, 2, 3});
    return b.bytes;
}

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Rgb& c) { return o << "(" << c.r << ", " << c.g << ", " << c.b << ")"; }

// The pixel at picture pixel (x, y), y up from the bottom, at a scale.
Rgb at(const platform::Image& image, int x, int y, int scale = 1) {
    // Samples near the middle of the scaled block and turns y over, because row 0 is the top. At
    // scale 2 in a 32-row picture, (3, 3) reads column 7 and row 32 - 1 - 7 = 24.
    const std::uint8_t* p = image.pixel(x * scale + scale / 2, image.height - 1 - (y * scale + scale / 2));
    return {p[0], p[1], p[2]};
}

constexpr Rgb kRed{255, 0, 0}, kBlack{0, 0, 0}, kWhite{255, 255, 255};

TEST_F(LevelToolTest, InfoPrintsSizePaletteAndCounts) {
    const fs::path level = write("a.level", fixture());
    const ToolRun r = run("info '" + level.string() + "'");
    ASSERT_EQ(r.code, 0) << r.err;
    const auto json = nlohmann::json::parse(r.out);
    EXPECT_EQ(json["imageWidth"], 20);
    EXPECT_EQ(json["imageHeight"], 16);
    EXPECT_EQ(json["colors"], nlohmann::json::parse("[[255, 0, 0], [0, 0, 255]]"));
    EXPECT_EQ(json["regions"], 2);
    EXPECT_EQ(json["points"], 8);
    EXPECT_EQ(json["triangles"], 4);
    EXPECT_EQ(json["colorsUsed"], 1);  // the strip's -1 is not a colour; blue is unused
}

TEST_F(LevelToolTest, RenderDrawsRegionsOnBlackWithTheTopRowFirst) {
    const fs::path level = write("a.level", fixture());
    struct Case {
        const char* options;
        int scale;
        Rgb square;
    };
    // The empty option string pins the default: without --colored the square comes out white, as
    // with none.
    const Case cases[] = {{"--colored all", 1, kRed},
                          {"--colored none", 1, kWhite},
                          {"", 1, kWhite},
                          {"--colored all --scale 2", 2, kRed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        const fs::path png = dir_ / "out.png";
        const ToolRun r = run("render '" + level.string() + "' --out '" + png.string() + "' " + c.options);
        ASSERT_EQ(r.code, 0) << r.err;
        const platform::Image image = readPng(png);
        ASSERT_EQ(image.width, 20 * c.scale);
        ASSERT_EQ(image.height, 16 * c.scale);
        for (auto [x, y] : {std::pair{3, 3}, {6, 6}, {10, 10}})
            EXPECT_EQ(at(image, x, y, c.scale), c.square) << x << "," << y;
        EXPECT_EQ(at(image, 8, 13, c.scale), kWhite);  // the strip near the top stays white
        for (auto [x, y] : {std::pair{0, 0}, {19, 15}, {15, 5}, {0, 14}, {19, 0}})
            EXPECT_EQ(at(image, x, y, c.scale), kBlack) << x << "," << y;
        // The PNG's top rows are the picture's top: the strip is there, the square is not.
        const std::uint8_t* topLeftish = image.pixel(8 * c.scale, 1 * c.scale + c.scale / 2);
        // Reads row 1 directly, without the flip in at(). At scale 1 that is y = 16 - 1 - 1 = 14,
        // inside the strip; in an upside-down file the same row would be y = 1, which is black.
        EXPECT_EQ((Rgb{topLeftish[0], topLeftish[1], topLeftish[2]}), kWhite);
        // Without this, a later case whose run wrote nothing would be judged on the previous
        // picture.
        fs::remove(png);
    }
}

TEST_F(LevelToolTest, RenderHighlightsTheSelectedColourAndDrawsNumbers) {
    const fs::path level = write("a.level", fixture());
    auto pixelsInSquare = [&](const std::string& options, auto&& count) {
        const fs::path png = dir_ / "out.png";
        const ToolRun r = run("render '" + level.string() + "' --out '" + png.string() + "' --scale 8 " + options);
        EXPECT_EQ(r.code, 0) << r.err;
        const platform::Image image = readPng(png);
        fs::remove(png);
        int n = 0;
        // Takes one sample from each of the 8 x 8 = 64 picture pixels inside the square's rim, so
        // the thresholds below are counts out of 64.
        for (int y = 3; y < 11; ++y)
            for (int x = 3; x < 11; ++x) n += count(at(image, x, y, 8)) ? 1 : 0;
        return n;
    };
    auto notWhite = [](Rgb c) { return !(c == kWhite); };
    // Plain red fails this test because its r is 255, so the coloured square counts 0 unless
    // something dark is drawn over it.
    auto dark = [](Rgb c) { return c.r < 90 && c.g < 90 && c.b < 90; };
    EXPECT_EQ(pixelsInSquare("", notWhite), 0);
    EXPECT_GT(pixelsInSquare("--select 0", notWhite), 8) << "no highlight pattern";
    EXPECT_EQ(pixelsInSquare("--select 1", notWhite), 0) << "another colour's regions are highlighted";
    EXPECT_GT(pixelsInSquare("--numbers", dark), 2) << "no number drawn";
    EXPECT_EQ(pixelsInSquare("--numbers --colored all", dark), 0) << "a coloured region keeps its number";
}

TEST_F(LevelToolTest, FailuresExitOneWithAMessageAndNoOutput) {
    LevelBytes hostile;
    hostile.header(20, 16).i32(0).i32(1).square(0, 0, 0, 4);  // colour index 0 without a palette
    LevelBytes huge;
    huge.header(20, 16).i32(2'000'000'000);
    const fs::path level = write("a.level", fixture());
    const fs::path bad = write("bad.level", hostile.bytes);
    const fs::path big = write("big.level", huge.bytes);
    const fs::path empty = write("empty.level", {});
    const std::string png = (dir_ / "out.png").string();
    struct Case {
        std::string args;
        std::string mentions;
    };
    // mentions is a fragment of the expected stderr text. The palette has indices 0 and 1, so
    // --select 2 is the first one out of range, and --scale 100000 asks for 2,000,000 x 1,600,000
    // pixels.
    const Case cases[] = {
        {"info '" + (dir_ / "missing.level").string() + "'", "cannot read"},
        {"info '" + empty.string() + "'", "image width"},
        {"info '" + big.string() + "'", "colour count is 2000000000"},
        {"info", "no level file"},
        {"info '" + level.string() + "' '" + level.string() + "'", "one level file"},
        {"render '" + (dir_ / "missing.level").string() + "' --out '" + png + "'", "cannot read"},
        {"render '" + bad.string() + "' --out '" + png + "'", "palette has 0 colours"},
        {"render '" + big.string() + "' --out '" + png + "'", "colour count"},
        {"render '" + level.string() + "'", "--out"},
        {"render '" + level.string() + "' --out", "needs a value"},
        {"render '" + level.string() + "' --out '" + png + "' --colored some", "none or all"},
        {"render '" + level.string() + "' --out '" + png + "' --select 2", "palette has 2 colours"},
        {"render '" + level.string() + "' --out '" + png + "' --select x", "colour index"},
        {"render '" + level.string() + "' --out '" + png + "' --scale 0", "above 0"},
        {"render '" + level.string() + "' --out '" + png + "' --scale 2x", "above 0"},
        {"render '" + level.string() + "' --out '" + png + "' --scale 100000", "pixels"},
        {"render '" + level.string() + "' --out '" + png + "' --shiny", "unknown option '--shiny'"},
        {"render '" + level.string() + "' --out '" + dir_.string() + "'", "cannot write the picture"},
        {"paint", "unknown command 'paint'"},
        {"", "usage"},
        {"import x.png", "--out DIR/NAME is required"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const ToolRun r = run(c.args);
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
        // The four level files are named as known, so a failed render may not leave even a partial
        // out.png behind.
        EXPECT_EQ(otherFiles({level, bad, big, empty}), std::vector<std::string>{});
    }
}

TEST_F(LevelToolTest, HelpListsTheCommands) {
    // Asked-for help goes to stdout with code 0, while a run with no arguments puts its usage text
    // on stderr and exits 1.
    const ToolRun r = run("--help");
    EXPECT_EQ(r.code, 0);
    for (const char* name : {"info", "render", "import"}) EXPECT_NE(r.out.find(name), std::string::npos) << r.out;
    EXPECT_EQ(run("render --help").code, 0);
    EXPECT_EQ(run("info --help").code, 0);
}

}  // namespace
