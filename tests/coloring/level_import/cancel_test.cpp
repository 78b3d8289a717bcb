// The import's cancel check: once it says so, the import ends at once with
// the cancelled error and leaves the output level alone, whichever step it
// was in; a check that never fires changes nothing.
#include <gtest/gtest.h>

#include <atomic>

#include "coloring/level_import/level_importer.h"
#include "import_fixture.h"
#include "test_pictures.h"

namespace level_import_test {
namespace {

TEST(ImportCancel, TheImportEndsAtTheFirstCheckThatSaysSo) {
    const platform::Image picture = photoLike(240, 180);
    // How often an import that runs to its end asks.
    std::atomic<int> asked{0};
    level_import::ImportSettings counting = quietSettings();
    counting.cancelled = [&] {
        ++asked;
        return false;
    };
    const coloring::LevelFileData whole = importOrFail(picture, counting);
    ASSERT_GT(asked.load(), 9) << "every step and every region asks";
    EXPECT_EQ(whole, importOrFail(picture, quietSettings()));

    // Cancelled before the first step, in a middle step, and while the regions are built.
    for (int at : {1, 5, asked.load() - 1}) {
        std::atomic<int> calls{0};
        level_import::ImportSettings s = quietSettings();
        s.cancelled = [&] { return ++calls >= at; };
        coloring::LevelFileData level;
        level.imageWidth = 7;  // left as it was
        level_import::ImportReport report;
        std::string error;
        EXPECT_FALSE(level_import::importPicture(picture, s, level, report, error)) << at;
        EXPECT_EQ(error, level_import::kCancelledError) << at;
        EXPECT_EQ(level.imageWidth, 7) << at;
        EXPECT_TRUE(level.regions.empty()) << at;
    }
}

}  // namespace
}  // namespace level_import_test
