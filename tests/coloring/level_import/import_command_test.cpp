// The import command: its files, its summary, and its refusals.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "coloring/level_format/level_file_reader.h"
#include "coloring/level_import/detail_preset.h"
#include "import_fixture.h"
#include "leveltool/import_command.h"
#include "platform/devices/image_codec.h"
#include "platform/jpeg_bytes.h"
#include "platform/temp_dir.h"

namespace level_import_test {
namespace {

namespace fs = std::filesystem;

// Result of one run of the command. The two streams are kept apart because the tests rely on which
// one carries what: the JSON of --stats on stdout, the summary, warnings and errors on stderr.
struct CommandRun {
    int status = 0;
    std::string out, err;
};

CommandRun runImportWith(std::vector<std::string> words) {
    // These pointers lead into the strings of `words`, so `words` is taken by value and must not
    // change until runImport returns. No program name comes first; element 0 is already the first
    // real argument.
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    // Both captures must be fetched again before the next run, since googletest allows one capture
    // per stream at a time. No check that could return early may stand between here and the two
    // Get calls.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    CommandRun r;
    r.status = runImport(argv);
    r.out = testing::internal::GetCapturedStdout();
    r.err = testing::internal::GetCapturedStderr();
    return r;
}

void writePng(const fs::path& path, const platform::Image& img) {
    std::vector<std::uint8_t> png;
    std::string error;
    // ASSERT_TRUE needs a function returning void and leaves only this helper. The calling test
    // goes on after a failed encode, so later failures there may just be its echo.
    ASSERT_TRUE(platform::makeSdlImageCodec()->encodePng(img, png, error)) << error;
    platform_test::writeFile(path, std::string(png.begin(), png.end()));
}

std::int32_t intAt(const std::string& bytes, std::size_t offset) {
    std::int32_t v;
    // Copying avoids a misaligned read, as the string's bytes have no int alignment. The value is
    // read in the host's byte order, and the caller must first make sure that offset + 4 bytes
    // exist.
    std::memcpy(&v, bytes.data() + offset, 4);
    return v;
}

class ImportCommand : public testing::Test {
protected:
    void SetUp() override {
        writePng(dir / "art.png", flatArt(120, 90));
        // Only `content` is created, and it starts empty. Tests writing to content/levels thus
        // also need the command to create missing folders, and the refusal test can take any entry
        // in here as a leftover.
        fs::create_directories(dir / "content");
    }
    // Lists folders as well as files, at every depth, so even an empty `levels` folder counts as
    // left behind. A missing folder gives an empty list; without the exists check the iterator
    // would throw.
    std::vector<std::string> fileNames(const fs::path& folder) {
        std::vector<std::string> names;
        if (fs::exists(folder))
            for (const auto& e : fs::recursive_directory_iterator(folder))
                names.push_back(e.path().filename().string());
        return names;
    }
    // googletest builds a new fixture object for each test, so no test sees another's files.
    platform_test::TempDir dir;
};

TEST_F(ImportCommand, WritesTheDescriptorAndTheLevelFile) {
    std::string out = (dir / "content" / "levels" / "house").string();
    CommandRun r = runImportWith(
        {(dir / "art.png").string(), "--out", out, "--colors", "12", "--threads", "2", "--stats"});
    ASSERT_EQ(r.status, 0) << r.err;
    // With neither --id nor --resource-root given, the first line is the output's file name and
    // the second its path below `content`. The comparison is exact, so a trailing newline would
    // fail.
    EXPECT_EQ(platform_test::readFile(out), "house\nlevels/house");
    std::string bytes = platform_test::readFile(out + "_bytes");
    // Guards the intAt reads below, which do not check the length themselves.
    ASSERT_GE(bytes.size(), 16u);
    // The level file begins with the width at byte 0, the height at byte 4 and the colour count at
    // byte 8.
    EXPECT_EQ(intAt(bytes, 0), 120);
    EXPECT_EQ(intAt(bytes, 4), 90);
    EXPECT_GT(intAt(bytes, 8), 1);
    EXPECT_LE(intAt(bytes, 8), 12);

    // The file reads back as a playable level, labels and all.
    coloring::LevelFileData parsed;
    std::string error;
    const std::vector<std::uint8_t> raw(bytes.begin(), bytes.end());
    ASSERT_TRUE(coloring::parseLevelFile(raw, parsed, error)) << error;
    expectPlayable(parsed);

    // Parsing the whole of stdout also proves that nothing but the JSON was printed there, because
    // parse throws on any extra text.
    nlohmann::json stats = nlohmann::json::parse(r.out);
    EXPECT_EQ(stats["regions"].get<std::size_t>(), parsed.regions.size());
    EXPECT_GT(stats["regions"].get<int>(), 5);
    EXPECT_EQ(stats["colors"].get<int>(), intAt(bytes, 8));
    EXPECT_EQ(stats["fileBytes"].get<std::size_t>(), bytes.size());
    for (const char* stage : {"decode", "quantize", "geometry", "write", "total"})
        EXPECT_TRUE(stats["seconds"].contains(stage)) << stage;
    EXPECT_NE(r.err.find("regions"), std::string::npos) << "the summary goes to stderr";
}

// --detail sets the colours and sizes from its preset; --colors and
// --min-region given beside it win.
TEST_F(ImportCommand, DetailChoosesThePresetAndExplicitValuesWin) {
    writePng(dir / "photo.png", photoLike(400, 300, 3));
    struct Case {
        std::vector<std::string> extra;
        int maxColors, minRegion;
    };
    // The preset depends on the picture's size, so these two calls must use the same 400 by 300 as
    // photo.png.
    const level_import::DetailPreset easy = level_import::detailPreset(level_import::Detail::Easy, 400, 300);
    const level_import::DetailPreset hard = level_import::detailPreset(level_import::Detail::Hard, 400, 300);
    // The last two cases hold the same options in opposite order: explicit values must win whether
    // --detail comes before or after them.
    const Case cases[] = {
        {{"--detail", "easy"}, easy.colors, easy.minRegion},
        {{"--detail", "hard"}, hard.colors, hard.minRegion},
        {{"--detail", "hard", "--colors", "5", "--min-region", "500"}, 5, 500},
        {{"--colors", "5", "--min-region", "500", "--detail", "hard"}, 5, 500},
    };
    for (const Case& c : cases) {
        // Each case writes to the same output path, so from the second on the command also has to
        // replace an existing level.
        std::vector<std::string> words = {(dir / "photo.png").string(), "--out",
                                          (dir / "content" / "levels" / "p").string(), "--stats"};
        words.insert(words.end(), c.extra.begin(), c.extra.end());
        SCOPED_TRACE(words.back());
        CommandRun r = runImportWith(words);
        ASSERT_EQ(r.status, 0) << r.err;
        // The minimum region size is checked through the summary's wording, so rewording that line
        // breaks this test.
        EXPECT_NE(r.err.find("regions at least " + std::to_string(c.minRegion) + " px"), std::string::npos) << r.err;
        nlohmann::json stats = nlohmann::json::parse(r.out);
        // The colour setting is an upper limit, and the finished palette may hold fewer.
        EXPECT_LE(stats["colors"].get<int>(), c.maxColors);
        EXPECT_GT(stats["colors"].get<int>(), 1);
    }
}

TEST_F(ImportCommand, IdAndResourceRootChooseTheDescriptorsLines) {
    std::string out = (dir / "content" / "levels" / "cats" / "tom").string();
    CommandRun r = runImportWith(
        {(dir / "art.png").string(), "--out", out, "--id", "cat-01", "--resource-root", (dir / "content").string()});
    ASSERT_EQ(r.status, 0) << r.err;
    // --id replaces only the first line, which would otherwise be "tom". The second line is the
    // output path relative to the resource root, with its subfolders kept.
    EXPECT_EQ(platform_test::readFile(out), "cat-01\nlevels/cats/tom");
    EXPECT_TRUE(r.out.empty()) << "without --stats nothing goes to stdout";
}

TEST_F(ImportCommand, APictureCutShortImportsWithAWarningLine) {
    std::vector<std::uint8_t> jpeg = testimages::jpegOf(photoLike(200, 150));
    // Keeps the first three quarters of the bytes, so the start of the file stays intact and only
    // the end of the picture data is lost.
    jpeg.resize(jpeg.size() * 3 / 4);
    platform_test::writeFile(dir / "cut.jpg", std::string(jpeg.begin(), jpeg.end()));
    std::string out = (dir / "content" / "cut").string();
    CommandRun r = runImportWith({(dir / "cut.jpg").string(), "--out", out, "--colors", "8"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("import: warning: " + (dir / "cut.jpg").string() + ": the JPEG file is cut short"),
              std::string::npos)
        << r.err;
    EXPECT_TRUE(fs::exists(out + "_bytes"));

    // The counterpart: a complete picture of the same size, written over the same output, must
    // bring no warning.
    writePng(dir / "whole.png", photoLike(200, 150));
    r = runImportWith({(dir / "whole.png").string(), "--out", out, "--colors", "8"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("warning"), std::string::npos) << r.err;
}

TEST_F(ImportCommand, LineArtWithAColourReference) {
    platform::Image art = filled(80, 80, {255, 255, 255});
    paint(art, {0, 0, 0}, box(39, 0, 41, 80));
    platform::Image reference = filled(80, 80, {230, 60, 40});
    // The colour changes at x = 40, inside the black bar drawn from 39 to 41. The bar splits the
    // white into two areas, and each lies over a single reference colour, hence two regions and
    // two colours below.
    paint(reference, {40, 90, 220}, box(40, 0, 80, 80));
    writePng(dir / "lines.png", art);
    writePng(dir / "colors.png", reference);
    std::string out = (dir / "content" / "levels" / "split").string();
    CommandRun r = runImportWith({"--lineart", (dir / "lines.png").string(), "--colors-from",
                                  (dir / "colors.png").string(), "--out", out, "--stats"});
    ASSERT_EQ(r.status, 0) << r.err;
    nlohmann::json stats = nlohmann::json::parse(r.out);
    EXPECT_EQ(stats["regions"].get<int>(), 2);
    EXPECT_EQ(stats["colors"].get<int>(), 2);
}

TEST_F(ImportCommand, BadInputFailsClearlyAndLeavesNoFile) {
    platform_test::writeFile(dir / "notes.txt", "not a picture at all");
    // Builds only the start of a PNG, with no pixel data behind it, so a refusal over size has to
    // come from the declared width and height.
    auto header = [](std::uint32_t w, std::uint32_t h) {
        std::string b = "\x89PNG\r\n\x1a\n";
        // The length is given because the literal contains zero bytes, at which a plain C string
        // would end.
        b += std::string("\0\0\0\x0dIHDR", 8);
        // Width and height go in with the highest byte first: 50000 is 0xC350 and becomes 00 00 C3
        // 50.
        for (std::uint32_t v : {w, h})
            for (int s = 24; s >= 0; s -= 8) b += static_cast<char>(v >> s);
        return b + std::string("\x08\x06\0\0\0\0\0\0\0", 9);
    };
    platform_test::writeFile(dir / "empty.png", header(0, 0));
    platform_test::writeFile(dir / "huge.png", header(50000, 50000));
    // A plain file in the place of a parent folder makes creating the output fail on any system,
    // whatever rights the test runs with.
    platform_test::writeFile(dir / "blocker", "a file where a folder should be");
    const std::string art = (dir / "art.png").string(), out = (dir / "content" / "levels" / "x").string();
    struct Case {
        const char* name;
        std::vector<std::string> words;
        const char* message;  // part of the error line
    } const cases[] = {
        {"not an image", {(dir / "notes.txt").string(), "--out", out}, "not a picture"},
        {"no pixels", {(dir / "empty.png").string(), "--out", out}, "no pixels"},
        {"too many pixels", {(dir / "huge.png").string(), "--out", out}, "too large"},
        {"missing file", {(dir / "nothing.png").string(), "--out", out}, "no such file"},
        {"a folder", {dir.path().string(), "--out", out}, "is a folder, not a picture"},
        {"zero colours", {art, "--out", out, "--colors", "0"}, "--colors"},
        {"ten thousand colours", {art, "--out", out, "--colors", "10000"}, "--colors"},
        {"colours not a number", {art, "--out", out, "--colors", "many"}, "--colors"},
        {"negative tolerance", {art, "--out", out, "--tolerance", "-0.5"}, "--tolerance"},
        {"no --out", {art}, "--out"},
        {"unwritable --out", {art, "--out", (dir / "blocker" / "levels" / "x").string()}, "cannot write"},
        {"--out outside the root",
         {art, "--out", out, "--resource-root", (dir / "elsewhere").string()},
         "resource root"},
        {"two-line id", {art, "--out", out, "--id", "a\nb"}, "--id"},
        {"line art without reference", {"--lineart", art, "--out", out}, "--colors-from"},
        {"unknown option", {art, "--out", out, "--colours", "5"}, "unknown option"},
        {"unknown detail", {art, "--out", out, "--detail", "extreme"}, "--detail must be easy, medium or hard"},
        {"detail without a value", {art, "--out", out, "--detail"}, "--detail must be easy, medium or hard"},
        {"detail for line art", {"--lineart", art, "--colors-from", art, "--out", out, "--detail", "easy"}, "--detail"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CommandRun r = runImportWith(c.words);
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty());
        // The cases share one folder, so a file left by one case also fails the cases after it;
        // look at the first failure.
        EXPECT_TRUE(fileNames(dir / "content").empty()) << "files left behind";
        EXPECT_FALSE(fs::exists(dir / "blocker" / "levels"));
    }
}

}  // namespace
}  // namespace level_import_test
