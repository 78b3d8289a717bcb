// LevelFileLoader: one attempt at loading one level file. Start() reads the
// level's descriptor and asks for the file's bytes (resources path + "_bytes")
// on the engine's background pool, outside the resource cache; Check(),
// called once a frame, hands the bytes to a LoadWorker and, once it has
// parsed them, attaches the result to the level.
//
//   coloring::LevelFileLoader loader;
//   loader.Start(level);
//   // once a frame until it is no longer InProgress:
//   switch (loader.Check()) { case LoadResult::Complete: ...; case LoadResult::Error: ...; }
//   loader.Cancel();   // when nobody wants the level any more
//
// Failures are logged here; the result says only whether the level is loaded.
// Main thread only.
#pragma once
#include <memory>

#include "coloring/levels/level_data.h"
#include "coloring/levels/load_worker.h"
#include "engine/assets.h"
#include "engine/resources.h"

namespace coloring {

class LevelFileLoader {
public:
    enum class LoadResult { InProgress = 0, Error = 1, Complete = 2 };

    void Start(std::shared_ptr<LevelData> levelData);
    LoadResult Check();
    // Asks a running worker to stop; a pending read is simply dropped.
    void Cancel();

private:
    LoadResult BytesMissing();

    std::shared_ptr<LevelData> levelData;
    std::shared_ptr<engine::ResourceRequest<engine::BytesAsset>> resourceRequest;
    std::shared_ptr<LoadWorker> loadWorker;
    bool cancelled = false;
};

}  // namespace coloring
