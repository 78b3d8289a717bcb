/*
 * Carries one picture file through decoding, settings, import and a check of the result, on the
 * worker's thread. DoWork runs these steps in order and leaves through Finish at the first one
 * that fails or is stopped. Finish records the outcome, so the owner reads the fields only after
 * the worker has stopped. UserMessage then turns the outcome into the toast's text.
 */
#include "coloring/my_photos/photo_import_worker.h"

#include "coloring/level_import/image_input.h"

namespace coloring {
namespace {

// The importer's steps, for the progress ring: decoding, then its nine stages.
constexpr float kSteps = 10;
constexpr int kLeastRegions = 2;

}  // namespace

level_import::ImportSettings PhotoImportWorker::PhotoSettings(level_import::Detail detail, int width, int height) {
    level_import::ImportSettings s;
    s.maxSize = 720;
    s.tolerance = 1.5;
    s.threads = 2;
    level_import::applyDetail(detail, width, height, s);
    return s;
}

// Stop() comes last: the owner reads outcome, failure and level once Stopped() is true, so they
// must be set before it.
void PhotoImportWorker::Finish(Outcome o, std::string why) {
    outcome = o;
    failure = std::move(why);
    Progress(1);
    Stop();
}

void PhotoImportWorker::DoWork() {
    platform::Image picture;
    std::string error;
    level_import::ImageFileProblem problem = level_import::ImageFileProblem::None;
    if (!level_import::loadImageFile(path, picture, error, &problem, &warning))
        return Finish(problem == level_import::ImageFileProblem::TooLarge ? Outcome::TooLarge : Outcome::NotAPicture,
                      error);
    if (Stopping()) return Finish(Outcome::Cancelled, level_import::kCancelledError);
    Progress(1 / kSteps);

    level_import::ImportSettings settings = PhotoSettings(detail, picture.width, picture.height);
    int step = 1;
    settings.progress = [this, &step](const std::string&) {
        // step starts at 1 because decoding took the first tenth: the first call reports 0.1
        // again, the ninth 0.9, and later calls nothing, so only Finish fills the ring.
        if (step < kSteps) Progress(static_cast<float>(step++) / kSteps);
    };
    settings.cancelled = [this] { return Stopping(); };
    level_import::ImportReport report;
    LevelFileData imported;
    if (!level_import::importPicture(picture, settings, imported, report, error)) {
        // The error text is what tells a stop request from a real import failure here.
        const bool cancelled = error == level_import::kCancelledError;
        return Finish(cancelled ? Outcome::Cancelled : Outcome::Failed, error);
    }
    // One area of one colour (a blank or tiny picture) is nothing to colour.
    int colourable = 0;
    // Regions with a negative colorIndex don't count: indexes 0, -1 and 3 give 2, just enough to
    // pass.
    for (const Region& r : imported.regions) colourable += r.colorIndex >= 0;
    if (colourable < kLeastRegions)
        return Finish(Outcome::NothingFound, "only " + std::to_string(colourable) + " region to colour was found");
    level = std::move(imported);
    Finish(Outcome::Imported);
}

std::string PhotoImportWorker::UserMessage() const {
    switch (outcome) {
        case Outcome::NotAPicture: return "This file is not a picture that can be imported.";
        case Outcome::TooLarge: return "This picture is too large to import.";
        case Outcome::NothingFound: return "Nothing to color was found in this picture.";
        case Outcome::Imported:
            return warning.empty() ? std::string()
                                   : "This picture's file is incomplete; the part that could be read was imported.";
        case Outcome::Running:
        case Outcome::Cancelled:
        case Outcome::Failed: break;
    }
    return "The picture could not be imported.";
}

}  // namespace coloring
