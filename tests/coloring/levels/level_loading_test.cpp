// Loading one level file: the descriptor's path, the background read outside
// the resource cache, the parse on a worker, and every failure's log line.
#include <gtest/gtest.h>

#include "coloring/coloring_fixture.h"
#include "coloring/levels/level_file_loader.h"

using coloring::LevelData;
using coloringtest::picture;
using coloringtest::squareRegion;
using engine::log::Level;

namespace {

// Runs real level loads and checks what reaches the level: the parsed data on success, no data and
// an error line on failure. Most tests write a descriptor and a bytes file, then call loadAndWait,
// which runs frames until the callback has filled an Outcome. Its two flags keep a load that
// failed apart from a callback that never came. The last test uses the file loader directly,
// without the loading cache.
struct Outcome {
    bool called = false;
    bool success = false;
};

class LevelLoadingTest : public coloringtest::ColoringTest {
protected:
    void SetUp() override {
        ColoringTest::SetUp();
        loadColoring();
    }
    // Loads the level through the loading cache and waits for its callback.
    Outcome loadAndWait(const std::shared_ptr<LevelData>& l) {
        // Held by a shared pointer that the callback copies. If the wait gives up and this method
        // returns, a late callback still writes to a live object.
        auto outcome = std::make_shared<Outcome>();
        const int id = loads->Load(l, [outcome](const std::shared_ptr<LevelData>&, bool ok) {
            outcome->called = true;
            outcome->success = ok;
        });
        // A level that already has its data gives 0 and no callback, so pass one that is not
        // loaded.
        EXPECT_GT(id, 0);
        EXPECT_TRUE(framesUntil([&] { return outcome->called; }));
        return *outcome;
    }
    static std::string bytesError(const std::string& id, const std::string& path) {
        // Matched against the log letter by letter, spelling included. The suffix follows the
        // descriptor's path even when that is empty: "lonely" gives "Resource path: _bytes".
        return "[LevelLoadManager] Error loading level btyes file from resources. Id: " + id +
               ", Resource path: " + path + "_bytes";
    }
};

TEST_F(LevelLoadingTest, LoadedFileBecomesTheLevelsDataAndLeavesNothingCached) {
    coloring::Region tri;
    tri.colorIndex = 1;
    // The points are relative to the corner (10, 20). They reach 4 across and 7 down, which gives
    // the far corner (14, 27).
    tri.bounds = coloring::RegionBounds(10, 20, 14, 27);
    tri.points = {{0, 0}, {4, 0}, {0, 7}};
    tri.triangles = {0, 1, 2};
    const auto data = picture(2, {squareRegion(0, 0, 0, 4), tri});
    auto l = writtenLevel("cat", data);

    const Outcome outcome = loadAndWait(l);
    EXPECT_TRUE(outcome.success);
    ASSERT_TRUE(l->LevelFileData());
    EXPECT_EQ(*l->LevelFileData(), data);
    // The region's first point, (0, 0), is the picture pixel (minX, minY) of its bounds.
    const auto& region = l->LevelFileData()->regions[1];
    EXPECT_EQ(region.bounds.minX, 10);
    EXPECT_EQ(region.bounds.minY, 20);
    EXPECT_EQ(region.points[0], (coloring::LevelPoint{0, 0}));
    EXPECT_EQ(rt().resources().cachedCount(), 0u) << "neither the descriptor nor the bytes stay in the cache";
    EXPECT_TRUE(lines(Level::Error).empty());
}

TEST_F(LevelLoadingTest, DescriptorWithATrailingLineFeedStillLoads) {
    writeLevel("dog", "dog", picture(1, {squareRegion(0, 0, 0, 4)}));
    // Replaces just the descriptor; the bytes file from writeLevel stays. In the other order
    // writeLevel would put the well-formed descriptor back.
    writeResource("Levels/dog.txt", "dog\nLevels/dog\n");
    auto l = level("dog");
    EXPECT_TRUE(loadAndWait(l).success);
    EXPECT_EQ(l->Id(), "dog");
    EXPECT_EQ(count(Level::Error, "Levels/dog"), 1) << "the descriptor's name is logged";
}

TEST_F(LevelLoadingTest, TruncatedFileFailsWithTheWorkersErrorAndALaterLoadTriesAgain) {
    const auto data = picture(1, {squareRegion(0, 0, 0, 4), squareRegion(0, 4, 0, 4)});
    auto bytes = coloring::levelFileBytes(data);
    writeLevel("cut", "cut", data);
    // Drops the last ten bytes, which cuts into the second region: region 0 is still readable and
    // the error must name region 1.
    writeFile("Levels/cut_bytes.bytes", std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 10));
    auto l = level("cut");

    EXPECT_FALSE(loadAndWait(l).success);
    EXPECT_FALSE(l->LevelFileData()) << "the level stays unloaded";
    const auto errors = lines(Level::Error);
    ASSERT_EQ(errors.size(), 1u);
    // rfind with position 0 matches only at the start, so this is a test for a prefix and leaves
    // the reader's own text open.
    EXPECT_EQ(
        errors[0].rfind("[LevelLoadManager] Error loading level file with Id cut. Error message: level file: ", 0), 0u)
        << errors[0];
    EXPECT_NE(errors[0].find("region 1"), std::string::npos) << "the reader's text says where it broke: " << errors[0];

    // The same level object is loaded again. A failure must not be remembered, neither on the
    // level nor in the loading cache.
    writeFile("Levels/cut_bytes.bytes", bytes);
    EXPECT_TRUE(loadAndWait(l).success);
    EXPECT_EQ(*l->LevelFileData(), data);
}

TEST_F(LevelLoadingTest, LevelsWithoutReadableBytesFailWithTheBytesLine) {
    // A file outside the resource folder that an escaping path would reach.
    writeFile("../outside/cat_bytes.bytes", coloring::levelFileBytes(picture(1, {squareRegion(0, 0, 0, 4)})));
    // The same file as the one written through "../outside", named from the root. It exists and
    // holds a valid level, so these two cases fail because of where the path leads, not because
    // nothing is there.
    const std::string absolute = (dir_ / "outside/cat").string();
    struct Case {
        const char* name;
        std::string descriptor;
        std::string line;
    };
    const Case cases[] = {
        {"missing file", "gone\nLevels/gone", bytesError("gone", "Levels/gone")},
        {"path up out of the resources", "up\n../outside/cat", bytesError("up", "../outside/cat")},
        {"absolute path", "abs\n" + absolute, bytesError("abs", absolute)},
        {"no second line", "lonely", bytesError("lonely", "")},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own descriptor name, bad0 to bad3, as a level keeps what it has read.
        const std::string name = "bad" + std::to_string(n++);
        writeResource("Levels/" + name + ".txt", c.descriptor);
        auto l = level(name);
        logs.clear();
        EXPECT_FALSE(loadAndWait(l).success);
        EXPECT_FALSE(l->LevelFileData());
        EXPECT_EQ(count(Level::Error, c.line), 1) << testing::PrintToString(lines(Level::Error));
    }
}

TEST_F(LevelLoadingTest, CancelledLoaderReportsNoLevel) {
    auto l = writtenLevel("cat", picture(1, {squareRegion(0, 0, 0, 4)}));
    coloring::LevelFileLoader loader;
    loader.Start(l);
    loader.Cancel();
    settle(5);
    // A cancelled load has no result of its own: Check() gives Error, the same as for a failed
    // one.
    EXPECT_EQ(loader.Check(), coloring::LevelFileLoader::LoadResult::Error);
    EXPECT_FALSE(l->LevelFileData()) << "a cancelled load never reaches the level";
}

}  // namespace
