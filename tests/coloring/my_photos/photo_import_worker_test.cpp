// Importing a picture file on a worker: a photo becomes a level with the
// photo settings' bounds and a file that cannot be imported says why.
#include "coloring/my_photos/photo_import_worker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "coloring/level_import/test_pictures.h"
#include "coloring/picture/picture_area.h"
#include "engine/shipped_json.h"
#include "platform/devices/image_codec.h"
#include "platform/jpeg_bytes.h"
#include "platform/temp_dir.h"

namespace {

using coloring::PhotoImportWorker;
using Outcome = PhotoImportWorker::Outcome;

// Encodes with the real SDL codec, so the worker reads true PNG bytes from disk. An ASSERT in a
// helper returns only from the helper: after a failed encode the file is not written, the failure
// is recorded and the calling test goes on.
void writePng(const std::filesystem::path& path, const platform::Image& image) {
    std::vector<std::uint8_t> png;
    std::string error;
    ASSERT_TRUE(platform::makeSdlImageCodec()->encodePng(image, png, error)) << error;
    platform_test::writeFile(path, std::string(png.begin(), png.end()));
}

// Runs the worker to its end (or gives up after a minute).
void runToEnd(PhotoImportWorker& worker) {
    // The limit turns a worker that never stops into a failed test instead of a hung run. The
    // steady clock keeps it at a minute even if the system time is changed meanwhile.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!worker.Stopped() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(worker.Stopped());
}

TEST(PhotoImportWorker, ALargePhotoBecomesALevelWithinThePhotoBounds) {
    platform_test::TempDir dir;
    writePng(dir / "photo.png", level_import_test::photoLike(1600, 1200));
    auto worker = std::make_shared<PhotoImportWorker>((dir / "photo.png").string());
    worker->StartWorker();
    runToEnd(*worker);
    ASSERT_EQ(worker->outcome, Outcome::Imported) << worker->failure << worker->error;
    // The expected bounds come from the worker's own PhotoSettings for Medium detail and the
    // source's size, so new preset numbers need no edit here. A worker made with only a path has
    // to match Medium.
    const auto settings = PhotoImportWorker::PhotoSettings(level_import::Detail::Medium, 1600, 1200);
    // The longer side must land exactly on maxSize, while the colors only have an upper limit,
    // since a picture may need fewer.
    EXPECT_EQ(std::max(worker->level.imageWidth, worker->level.imageHeight), settings.maxSize);
    EXPECT_LE(static_cast<int>(worker->level.colors.size()), settings.colors);
    EXPECT_FALSE(worker->level.regions.empty());
    EXPECT_FLOAT_EQ(worker->Progress(), 1.f);
}

TEST(PhotoImportWorker, UnimportableFilesSayWhy) {
    platform_test::TempDir dir;
    platform_test::writeFile(dir / "notes.png", "these are notes, not a picture");
    // A PNG header that claims 20000 x 20000 pixels: refused before decoding.
    std::string huge = "\x89PNG\r\n\x1a\n";
    // The explicit length keeps the zero bytes; building the string from a bare literal would stop
    // at the first one.
    huge += std::string("\0\0\0\x0dIHDR", 8);
    // The two sizes are big-endian: 0x4e20 is 20000. The data ends after these 13 bytes, with no
    // pixels behind them, so TooLarge can only be reached from the header.
    huge += std::string("\0\0\x4e\x20\0\0\x4e\x20\x08\x06\0\0\0", 13);
    platform_test::writeFile(dir / "huge.png", huge);
    writePng(dir / "blank.png", level_import_test::filled(640, 480, {255, 255, 255}));
    // Unlike the notes file, the blank picture and this tiny one are valid PNGs. They must get
    // past decoding and fail only because no region comes out of them.
    platform::Image specks = level_import_test::filled(12, 12, {20, 20, 200});
    level_import_test::paint(specks, {250, 250, 0}, level_import_test::box(0, 0, 3, 3));
    writePng(dir / "specks.png", specks);
    struct Case {
        const char* file;
        Outcome outcome;
        const char* message;
    };
    // A missing file and an undecodable one share an outcome and a message, and so do the blank
    // picture and the specks.
    const Case cases[] = {
        {"notes.png", Outcome::NotAPicture, "This file is not a picture that can be imported."},
        {"missing.png", Outcome::NotAPicture, "This file is not a picture that can be imported."},
        {"huge.png", Outcome::TooLarge, "This picture is too large to import."},
        {"blank.png", Outcome::NothingFound, "Nothing to color was found in this picture."},
        {"specks.png", Outcome::NothingFound, "Nothing to color was found in this picture."},
    };
    for (const Case& c : cases) {
        // Each file gets a fresh worker, so no outcome, message or level carries over from the
        // case before.
        auto worker = std::make_shared<PhotoImportWorker>((dir / c.file).string());
        worker->StartWorker();
        runToEnd(*worker);
        EXPECT_EQ(worker->outcome, c.outcome) << c.file << ": " << worker->failure;
        EXPECT_EQ(worker->UserMessage(), c.message) << c.file;
        EXPECT_TRUE(worker->level.regions.empty()) << c.file;
    }
}

TEST(PhotoImportWorker, APhotoCutShortImportsWithAWarningForTheToast) {
    platform_test::TempDir dir;
    const std::vector<std::uint8_t> whole = testimages::jpegOf(level_import_test::photoLike(320, 240));
    platform_test::writeFile(dir / "whole.jpg", std::string(whole.begin(), whole.end()));
    // The product is taken before the division, so a 1000 byte file keeps its first 750 bytes: the
    // JPEG header and the earlier part of the picture survive, the end is lost.
    platform_test::writeFile(dir / "cut.jpg", std::string(whole.begin(), whole.begin() + whole.size() * 3 / 4));
    struct Case {
        const char* file;
        const char* message;
    } const cases[] = {
        {"whole.jpg", ""},
        {"cut.jpg", "This picture's file is incomplete; the part that could be read was imported."},
    };
    for (const Case& c : cases) {
        auto worker = std::make_shared<PhotoImportWorker>((dir / c.file).string());
        worker->StartWorker();
        runToEnd(*worker);
        ASSERT_EQ(worker->outcome, Outcome::Imported) << c.file << ": " << worker->failure;
        EXPECT_FALSE(worker->level.regions.empty()) << c.file;
        EXPECT_EQ(worker->UserMessage(), c.message) << c.file;
        // The first character of an empty message is 0, so whole.jpg must leave the warning empty
        // and cut.jpg must fill it. The outcome is Imported for both, which leaves the warning to
        // tell them apart.
        EXPECT_EQ(worker->warning.empty(), *c.message == 0) << c.file << ": " << worker->warning;
    }
}

// The detail presets size regions for the highest zoom of the picture view,
// worked out without naming the view; this holds them to the view's own rule.
TEST(PhotoImportWorker, DetailPresetsFollowThePictureViewsHighestZoom) {
    // The game view as it ships: the stretched viewport of a 1080 x 1920 screen, less the picture area's padding.
    auto scene = enginetest::shippedJson("scenes/Main.json");
    const auto& viewport = enginetest::objectAt(scene, "Canvas/Screens/Game/picture_scroll_area")["rect"];
    auto& area = enginetest::componentOf(enginetest::objectAt(scene, "Canvas/Screens/Game/picture_area"),
                                         "PictureArea");
    // These values are read from the shipped scene, so changing the padding or the scale there
    // without the presets following fails this test.
    const float padding = area["edgePadding"], maxScale = area["maxScale"], minZoom = 1;
    // The viewport is stretched, so its size is a difference from the screen and is added to it.
    // Padding comes off both sides: a difference of 0 and a padding of 20 would leave 1080 - 40 =
    // 1040.
    const float frameW = 1080 + float(viewport["size"][0]) - 2 * padding;
    const float frameH = 1920 + float(viewport["size"][1]) - 2 * padding;
    // Only the first entry spells out std::pair; it fixes the element type for the braces after
    // it.
    for (auto [w, h] : {std::pair{720, 540}, {540, 720}, {512, 512}, {300, 200}, {1024, 1024}, {2048, 1024}}) {
        const float fit = coloring::PictureArea::fitScale(static_cast<float>(w), static_cast<float>(h), frameW, frameH);
        // The zoom never drops below 1: were maxZoomFor to give 0.5, the picture would stay at its
        // fitted size and the expected span would be fit itself.
        const float zoom = std::max(minZoom, coloring::PictureArea::maxZoomFor(maxScale, fit));
        EXPECT_NEAR(level_import::maxZoomPixelSpan(w, h), fit * zoom, 1e-4) << w << "x" << h;
    }
}

}  // namespace
