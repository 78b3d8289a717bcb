// The saved-photo store: what it writes comes back after a reload, damaged
// entries are skipped with a log line, and ids are never handed out twice.
#include "coloring/my_photos/photo_store.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <limits>
#include <string>
#include <vector>

#include "coloring/level_bytes.h"
#include "coloring/level_format/level_file_output.h"
#include "coloring/level_format/level_file_reader.h"
#include "coloring/level_format/level_file_writer.h"
#include "engine/files.h"
#include "engine/log.h"
#include "platform/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using coloring::PhotoStore;

coloring::LevelFileData tinyLevel(int width) {
    std::string error;
    coloring::LevelFileData level;
    const auto bytes = coloringtest::LevelBytes().header(width, 4).colors({{255, 0, 0}}).square(0, 0, 0, 4).bytes;
    EXPECT_TRUE(coloring::parseLevelFile(bytes, level, error)) << error;
    return level;
}

std::vector<std::string> idsOf(const std::vector<coloring::SavedPhoto>& photos) {
    std::vector<std::string> ids;
    for (const auto& p : photos) ids.push_back(p.id);
    return ids;
}

// Collects the error lines written while it lives.
struct ErrorLog {
    std::vector<std::string> lines;
    int id = engine::log::addListener([this](engine::log::Level level, std::string_view line) {
        if (level == engine::log::Level::Error) lines.emplace_back(line);
    });
    ~ErrorLog() { engine::log::removeListener(id); }
};

TEST(PhotoStore, SavedPhotosComeBackInImportOrderAfterAReload) {
    platform_test::TempDir dir;
    std::string error;
    {
        PhotoStore store(dir.path());
        EXPECT_TRUE(store.List().empty()) << "no folder yet";
        for (int w : {4, 5, 6}) ASSERT_TRUE(store.Add(tinyLevel(w), error)) << error;
    }
    PhotoStore reloaded(dir.path());
    const auto photos = reloaded.List();
    ASSERT_EQ(idsOf(photos), (std::vector<std::string>{"photo-1", "photo-2", "photo-3"}));
    EXPECT_EQ(photos[1].levelFile, "MyPhotos/photo-2");
    // The descriptor names the level file the way the resource loader finds it.
    EXPECT_EQ(engine::files::readText(dir / "MyPhotos/photo-2.txt").value_or(""), "photo-2\nMyPhotos/photo-2_level");
    const auto bytes = engine::files::readBytes(dir / "MyPhotos/photo-2_level_bytes");
    ASSERT_TRUE(bytes);
    coloring::LevelFileData back;
    ASSERT_TRUE(coloring::parseLevelFile(*bytes, back, error)) << error;
    EXPECT_EQ(back, tinyLevel(5));
}

TEST(PhotoStore, NaturalOrderPutsPhotoTenAfterPhotoNine) {
    platform_test::TempDir dir;
    PhotoStore store(dir.path());
    std::string error;
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(store.Add(tinyLevel(4), error)) << error;
    const auto ids = idsOf(store.List());
    ASSERT_EQ(ids.size(), 10u);
    EXPECT_EQ(ids[8], "photo-9");
    EXPECT_EQ(ids[9], "photo-10");
}

TEST(PhotoStore, DamagedEntriesAreSkippedWithALogAndTheOthersStay) {
    struct Case {
        const char* what;
        const char* file;  // written over photo-2's file; "" removes it
        std::string bytes;
    };
    const auto whole = coloring::levelFileBytes(tinyLevel(4));
    const std::string truncated(whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2));
    const Case cases[] = {
        {"descriptor with another id", "photo-2.txt", "photo-7\nMyPhotos/photo-7_level"},
        {"descriptor without a path line", "photo-2.txt", "photo-2"},
        {"descriptor naming a file elsewhere", "photo-2.txt", "photo-2\n../../etc/passwd"},
        {"level file missing", "photo-2_level_bytes", ""},
        {"level file cut short", "photo-2_level_bytes", truncated},
        {"level file not a level", "photo-2_level_bytes", "\x89PNG not a level at all"},
    };
    for (const Case& c : cases) {
        platform_test::TempDir dir;
        PhotoStore store(dir.path());
        std::string error;
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(store.Add(tinyLevel(4), error)) << error;
        const fs::path target = dir / (std::string("MyPhotos/") + c.file);
        if (c.bytes.empty()) fs::remove(target);
        else platform_test::writeFile(target, c.bytes);

        ErrorLog log;
        EXPECT_EQ(idsOf(PhotoStore(dir.path()).List()), (std::vector<std::string>{"photo-1", "photo-3"})) << c.what;
        ASSERT_EQ(log.lines.size(), 1u) << c.what;
        EXPECT_NE(log.lines[0].find("photo-2"), std::string::npos) << c.what << ": " << log.lines[0];
    }
}

TEST(PhotoStore, IdsAreNeverReusedEvenWhenEntriesAreDamagedOrHalfWritten) {
    platform_test::TempDir dir;
    PhotoStore store(dir.path());
    std::string error;
    ASSERT_TRUE(store.Add(tinyLevel(4), error));
    ASSERT_TRUE(store.Add(tinyLevel(4), error));
    // photo-2 loses its descriptor (an interrupted save), and a stray level file of photo-5 is left over.
    fs::remove(dir / "MyPhotos/photo-2.txt");
    platform_test::writeFile(dir / "MyPhotos/photo-5_level_bytes", "x");
    platform_test::writeFile(dir / "MyPhotos/notes.txt", "not ours");
    EXPECT_EQ(store.NextId(), "photo-6");
    const auto saved = store.Add(tinyLevel(4), error);
    ASSERT_TRUE(saved) << error;
    EXPECT_EQ(saved->id, "photo-6");
    EXPECT_EQ(idsOf(store.List()), (std::vector<std::string>{"photo-1", "photo-6"}));
}

TEST(PhotoStore, AFailedSaveLeavesNoEntry) {
    platform_test::TempDir dir;
    platform_test::writeFile(dir / "MyPhotos", "a file where the folder should be");
    PhotoStore store(dir.path());
    std::string error;
    EXPECT_FALSE(store.Add(tinyLevel(4), error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(store.List().empty());
}

TEST(PhotoStore, AnIdThatWouldOverflowRefusesTheSaveInsteadOfWrappingAround) {
    // The largest number a photo id can hold, taken by a stray file: there is no next id.
    const std::string last = "photo-" + std::to_string(std::numeric_limits<long>::max());
    for (const std::string& stray : {last + ".txt", last + "_level_bytes"}) {
        SCOPED_TRACE(stray);
        platform_test::TempDir dir;
        PhotoStore store(dir.path());
        std::string error;
        ASSERT_TRUE(store.Add(tinyLevel(4), error)) << error;
        platform_test::writeFile(dir / ("MyPhotos/" + stray), "x");
        error.clear();
        EXPECT_FALSE(store.Add(tinyLevel(4), error));
        EXPECT_NE(error.find(last), std::string::npos) << error;
        EXPECT_EQ(idsOf(store.List()), (std::vector<std::string>{"photo-1"}));
        for (const auto& e : fs::directory_iterator(dir / "MyPhotos"))
            EXPECT_EQ(e.path().filename().string().find("photo--"), std::string::npos) << e.path();
    }
}

// What a kill in the middle of an import leaves: the picker's half-made copy,
// a temporary of either file of an entry, and a level file whose descriptor
// was never written. The next start removes them and keeps the whole entries.
TEST(PhotoStore, LeftoversOfAKilledImportAreRemovedAndWholeEntriesStay) {
    platform_test::TempDir dir;
    PhotoStore store(dir.path());
    std::string error;
    ASSERT_TRUE(store.Add(tinyLevel(4), error)) << error;
    ASSERT_TRUE(store.Add(tinyLevel(5), error)) << error;
    const std::string gone = "999999999";  // above the kernel's pid limit: never a live process
    const std::string mine = std::to_string(::getpid());
    const struct {
        std::string name;
        bool removed;
    } cases[] = {
        {".picked_photo.tmp-" + gone + "-0", true},
        {"MyPhotos/.photo-3_level_bytes.tmp-" + gone + "-1", true},
        {"MyPhotos/.photo-3.txt.tmp-" + gone + "-2", true},
        {"MyPhotos/photo-3_level_bytes", true},
        {"MyPhotos/.photo-4.txt.tmp-" + mine + "-0", false},  // a writer of this process, still at work
        {"MyPhotos/notes.txt", false},
        {"MyPhotos/photo-1.txt", false},
        {"MyPhotos/photo-2_level_bytes", false},
    };
    for (const auto& c : cases)
        if (!fs::exists(dir / c.name)) platform_test::writeFile(dir / c.name, "x");
    EXPECT_EQ(store.RemoveLeftovers(), 4u);
    for (const auto& c : cases) EXPECT_EQ(fs::exists(dir / c.name), !c.removed) << c.name;
    EXPECT_EQ(idsOf(store.List()), (std::vector<std::string>{"photo-1", "photo-2"}));
    EXPECT_EQ(PhotoStore(dir / "missing").RemoveLeftovers(), 0u);
}

}  // namespace
