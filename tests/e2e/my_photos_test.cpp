// My Photos from the outside: the picker hands the app a photo, the "+" tile
// imports it, the picture shows in the "My Photos" tab, is painted to the
// end through taps at the dump's region points, and a restart still lists it
// with its progress. A file that is not a picture gives a toast and nothing else.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "coloring/my_photos/photo_import_worker.h"
#include "e2e/app_runner.h"
#include "e2e/coloring_script.h"
#include "e2e/fixture_photo.h"
#include "platform/jpeg_bytes.h"

namespace {

using e2e::coloringOf;
using e2e::paintAll;
using e2e::tapAt;
using e2e::writeFixturePhoto;

const std::string kToLibrary = "seconds 5.3\nclick BoyamaButon\nframes 10\n";
const std::string kMyPhotos = "My Photos";
// The "+" tile, then Medium in the detail chooser that the picked photo opens.
const std::string kPickMedium = "click AddPhoto\nseconds 0.5\nclick PhotoDetailMedium\n";
// A fixed-step run shows an import for its scheduled time, then has its
// result, on any machine: that time and a few frames.
const std::string kUntilImported = "seconds " + std::to_string(coloring::PhotoImportWorker::kScheduledSeconds + 0.1) +
                                   "\n";

// The levels of the category of that name in the dump, or null when it is not listed.
nlohmann::json categoryLevels(const nlohmann::json& dump, const std::string& name) {
    for (const auto& c : coloringOf(dump)["categories"])
        if (c["name"] == name) return c["levels"];
    return nullptr;
}

nlohmann::json tabNamed(const nlohmann::json& dump, const std::string& name) {
    for (const auto& t : coloringOf(dump)["categoryItems"])
        if (t["name"] == name) return t;
    return nullptr;
}

nlohmann::json cellOf(const nlohmann::json& dump, const std::string& level) {
    for (const auto& i : coloringOf(dump)["levelItems"])
        if (i["level"] == level && !i["screen"].is_null()) return i;
    return nullptr;
}

TEST(MyPhotosE2E, APickedPhotoIsImportedPaintedAndKeptAcrossRestarts) {
    e2e::AppRunner runner("my_photos");
    const auto photo = runner.dir() / "fixture_photo.png";
    writeFixturePhoto(photo);
    const std::vector<std::string> pick = {"--pick-image", photo.string()};

    // The "+" tile: the import runs (a second tap meanwhile only says so), then
    // the library shows the My Photos tab with the picture.
    auto first = runner.run(kToLibrary + "dump before\n" + kPickMedium + "seconds 0.4\nclick AddPhoto\ndump during\n" +
                                kUntilImported + "dump after\n",
                            pick);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_TRUE(categoryLevels(first.dump("before"), kMyPhotos).is_null()) << "no photos yet, no tab";
    EXPECT_EQ(coloringOf(first.dump("during"))["importing"], true);
    EXPECT_TRUE(first.logHas("[MyPhotos] Toast: A picture is being imported. Please wait.")) << first.log;
    const auto after = first.dump("after");
    ASSERT_EQ(coloringOf(after)["importing"], false) << first.log;
    EXPECT_EQ(categoryLevels(after, kMyPhotos), nlohmann::json::array({"photo-1"})) << first.log;
    const auto tab = tabNamed(after, kMyPhotos);
    ASSERT_FALSE(tab.is_null());
    EXPECT_EQ(tab["index"], 1) << "the first tab after All";
    EXPECT_EQ(tab["selected"], true) << "the library shows the new photo's tab";
    ASSERT_FALSE(tab["screen"].is_null());
    const auto cell = cellOf(after, "photo-1");
    ASSERT_FALSE(cell.is_null()) << after.dump();
    EXPECT_EQ(cell["played"], false);

    // After a restart the tab is still there; the picture opens and its regions are colourable.
    const std::string openPhoto = kToLibrary + tapAt(tab["screen"]) + "frames 10\n" + tapAt(cell["screen"]) +
                                  "seconds 1.5\n";
    auto second = runner.run(openPhoto + "dump game\n");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    const auto game = second.dump("game");
    ASSERT_EQ(coloringOf(game)["level"], "photo-1") << second.log;
    int colourable = 0;
    for (const auto& r : coloringOf(game)["regions"])
        if (int(r["color"]) >= 0) {
            ++colourable;
            EXPECT_FALSE(r["screen"].is_null()) << "region " << r["id"] << " can be tapped";
        }
    ASSERT_GT(colourable, 0);

    // Painted to the end; the pause saves the progress.
    auto third = runner.run(openPhoto + paintAll(game) + "dump done\npause\nframes 2\n");
    ASSERT_EQ(third.exitCode, 0) << third.output;
    const auto done = third.dump("done");
    EXPECT_EQ(coloringOf(done)["progress"]["photo-1"]["completed"], true) << third.log;
    EXPECT_EQ(coloringOf(done)["progress"]["photo-1"]["colored"].size(), static_cast<std::size_t>(colourable));

    // Started again: listed in My Photos as finished, its progress read back.
    auto fourth = runner.run(kToLibrary + tapAt(tab["screen"]) + "frames 10\ndump library\n");
    ASSERT_EQ(fourth.exitCode, 0) << fourth.output;
    const auto library = fourth.dump("library");
    EXPECT_EQ(categoryLevels(library, kMyPhotos), nlohmann::json::array({"photo-1"}));
    EXPECT_EQ(coloringOf(library)["progress"]["photo-1"]["completed"], true);
    const auto finished = cellOf(library, "photo-1");
    ASSERT_FALSE(finished.is_null());
    EXPECT_EQ(finished["completed"], true);
}

TEST(MyPhotosE2E, QuittingDuringAnImportEndsCleanlyAndLeavesNothingBehind) {
    e2e::AppRunner runner("my_photos_quit");
    const auto photo = runner.dir() / "fixture_photo.png";
    writeFixturePhoto(photo);
    auto quit = runner.run(kToLibrary + kPickMedium + "frames 2\ndump during\nquit\n",
                           {"--pick-image", photo.string()});
    ASSERT_EQ(quit.exitCode, 0) << quit.output;
    ASSERT_EQ(coloringOf(quit.dump("during"))["importing"], true);
    EXPECT_FALSE(quit.logHas("[MyPhotos] Imported")) << quit.log;

    // What a kill instead of the quit could have left: the picker's half-made
    // copy, a temporary of each file of an entry and a level file whose
    // descriptor was never written (of a process that is gone).
    const auto imported = runner.dir() / "data" / "imported";
    std::filesystem::create_directories(imported / "MyPhotos");
    for (const char* leftover : {".picked_photo.tmp-999999999-0", "MyPhotos/.photo-1_level_bytes.tmp-999999999-1",
                                 "MyPhotos/.photo-1.txt.tmp-999999999-2", "MyPhotos/photo-1_level_bytes"})
        std::ofstream(imported / leftover) << "partial";
    auto again = runner.run(kToLibrary + "dump library\n");
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_TRUE(categoryLevels(again.dump("library"), kMyPhotos).is_null());
    std::vector<std::string> left;
    std::error_code ec;
    for (const auto& e : std::filesystem::recursive_directory_iterator(imported, ec))
        if (e.is_regular_file()) left.push_back(e.path().filename().string());
    EXPECT_TRUE(left.empty()) << "left behind: " << left.front();
    EXPECT_TRUE(again.logHas("[MyPhotos] Removed 4 file(s) left by an import")) << again.log;
}

TEST(MyPhotosE2E, AFileThatIsNotAPictureGivesAToastAndChangesNothing) {
    e2e::AppRunner runner("my_photos_bad");
    const auto notes = runner.dir() / "notes.jpg";
    std::ofstream(notes) << "shopping list: milk, bread\n";
    auto run = runner.run(
        kToLibrary + kPickMedium + kUntilImported + "dump after\n" + kPickMedium + kUntilImported + "dump again\n",
        {"--pick-image", notes.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(run.logHas("[MyPhotos] Toast: This file is not a picture that can be imported.")) << run.log;
    for (const char* name : {"after", "again"}) {
        const auto dump = run.dump(name);
        EXPECT_EQ(coloringOf(dump)["importing"], false) << name;
        EXPECT_TRUE(categoryLevels(dump, kMyPhotos).is_null()) << name;
        EXPECT_FALSE(coloringOf(dump)["categories"].empty()) << name << ": the catalog is still there";
    }
}

TEST(MyPhotosE2E, APhotoCutShortIsImportedWithAToastSayingSo) {
    e2e::AppRunner runner("my_photos_cut_short");
    std::vector<std::uint8_t> jpeg = testimages::jpegOf(e2e::fixturePhoto());
    jpeg.resize(jpeg.size() * 2 / 3);  // the ground and the bottom of the sky are missing
    const auto photo = runner.dir() / "cut_short.jpg";
    std::ofstream(photo, std::ios::binary)
        .write(reinterpret_cast<const char*>(jpeg.data()), static_cast<std::streamsize>(jpeg.size()));
    auto run = runner.run(kToLibrary + kPickMedium + kUntilImported + "dump after\n", {"--pick-image", photo.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(categoryLevels(run.dump("after"), kMyPhotos), nlohmann::json::array({"photo-1"})) << run.log;
    EXPECT_TRUE(run.logHas("W [MyPhotos] Imported with a fault: ")) << run.log;
    EXPECT_TRUE(run.logHas("the JPEG file is cut short")) << run.log;
    EXPECT_TRUE(
        run.logHas("[MyPhotos] Toast: This picture's file is incomplete; the part that could be read was imported."))
        << run.log;
}

TEST(MyPhotosE2E, AChosenFileThatCannotBePickedSaysWhyInAToast) {
    const struct {
        const char* name;
        bool pickAFolder;  // else the photo, with no room to store its copy
        const char* toast;
    } cases[] = {
        {"my_photos_folder", true, "[MyPhotos] Toast: The picture could not be picked: it is a folder, not a picture."},
        {"my_photos_no_room", false,
         "[MyPhotos] Toast: The picture could not be picked: it cannot be copied into the app's storage ("},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        e2e::AppRunner runner(c.name);
        const auto picked = runner.dir() / (c.pickAFolder ? "Pictures" : "fixture_photo.png");
        if (c.pickAFolder) {
            std::filesystem::create_directories(picked);
        } else {
            writeFixturePhoto(picked);
            // The copy goes below data/imported; a file standing there leaves no place for it.
            std::filesystem::create_directories(runner.dir() / "data");
            std::ofstream(runner.dir() / "data" / "imported") << "in the way";
        }
        auto run = runner.run(kToLibrary + "click AddPhoto\nframes 5\ndump after\n", {"--pick-image", picked.string()});
        EXPECT_TRUE(run.logHas(c.toast)) << run.log;
        EXPECT_FALSE(run.logHas("[MyPhotos] Importing")) << run.log;
        EXPECT_EQ(coloringOf(run.dump("after"))["importing"], false);
    }
}

}  // namespace

TEST(MyPhotosE2E, TheDetailChooserStartsTheImportAtTheChosenLevelAndClosingItImportsNothing) {
    e2e::AppRunner runner("my_photos_detail");
    const auto photo = runner.dir() / "fixture_photo.png";
    writeFixturePhoto(photo);
    // Closed with the back key: the picked copy is dropped, nothing imports.
    auto closed = runner.run(kToLibrary + "click AddPhoto\nseconds 0.5\ndump choosing\nback\nseconds 0.5\n" +
                                 kUntilImported + "dump after\n",
                             {"--pick-image", photo.string()});
    ASSERT_EQ(closed.exitCode, 0) << closed.output;
    EXPECT_EQ(coloringOf(closed.dump("choosing"))["importing"], false) << "the import waits for the choice";
    EXPECT_TRUE(categoryLevels(closed.dump("after"), kMyPhotos).is_null()) << closed.log;
    EXPECT_TRUE(closed.logHas("[MyPhotos] No detail level chosen")) << closed.log;
    EXPECT_FALSE(std::filesystem::exists(runner.dir() / "data" / "imported" / "picked_photo"));

    auto hard = runner.run(
        kToLibrary + "click AddPhoto\nseconds 0.5\nclick PhotoDetailHard\n" + kUntilImported + "dump after\n",
        {"--pick-image", photo.string()});
    ASSERT_EQ(hard.exitCode, 0) << hard.output;
    EXPECT_TRUE(hard.logHas("at detail hard")) << hard.log;
    EXPECT_EQ(categoryLevels(hard.dump("after"), kMyPhotos), nlohmann::json::array({"photo-1"})) << hard.log;
}
