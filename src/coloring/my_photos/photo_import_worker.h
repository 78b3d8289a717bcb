// PhotoImportWorker: turns one picture file into a level on a worker thread:
// reads and decodes it, then runs the importer with the photo settings. The
// worker's stop request cancels the import between its steps, so the app's
// shutdown (which stops every worker) never waits for a whole import.
//
//   auto job = std::make_shared<coloring::PhotoImportWorker>(path, level_import::Detail::Hard);
//   job->StartWorker();
//   // once a frame: job->Progress() for the ring; once job->Stopped():
//   if (job->Succeeded()) store.Add(job->level, error); else toast(job->UserMessage());
//   // a photo imported with a warning (job->warning) toasts UserMessage() too
#pragma once
#include <string>

#include "coloring/level_format/level_file_data.h"
#include "coloring/level_import/detail_preset.h"
#include "coloring/level_import/level_importer.h"
#include "framework/workers/worker.h"

namespace coloring {

class PhotoImportWorker : public Quillon::Worker {
public:
    enum class Outcome { Running, Imported, NotAPicture, TooLarge, NothingFound, Cancelled, Failed };

    // Photos get a bounded size (a phone's 12 MP photo is reduced to it
    // before the slow steps run) and the colours and region sizes of the
    // chosen detail level for a picture of width x height.
    static level_import::ImportSettings PhotoSettings(level_import::Detail detail, int width, int height);

    explicit PhotoImportWorker(std::string picturePath, level_import::Detail detailLevel = level_import::Detail::Medium)
        : path(std::move(picturePath)), detail(detailLevel) {}

    const std::string path;
    const level_import::Detail detail;
    // Read once Stopped() is true.
    Outcome outcome = Outcome::Running;
    std::string failure;  // the importer's own words, for the log
    // Set when the photo imported although its file is damaged (cut short):
    // the importer's words, for the log.
    std::string warning;
    LevelFileData level;

    bool Succeeded() const { return outcome == Outcome::Imported; }
    // What the toast tells the user: why an import failed, or, for a photo
    // imported with a warning, what is wrong with it; empty when a photo
    // imported cleanly.
    std::string UserMessage() const;

    // A fixed-step run shows the import for this long, about what a phone
    // takes on a photo, so the progress ring is part of the run.
    static constexpr double kScheduledSeconds = 2;

protected:
    void Begin() override {}
    void DoWork() override;
    std::string WorkName() const override { return "the import of " + path; }
    double ScheduledSeconds() const override { return kScheduledSeconds; }

private:
    void Finish(Outcome o, std::string why = {});
};

}  // namespace coloring
