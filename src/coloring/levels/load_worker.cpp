#include "coloring/levels/load_worker.h"

#include "coloring/level_format/level_file_reader.h"

namespace coloring {

void LoadWorker::DoWork() {
    data = std::make_shared<LevelFileData>();
    // A malformed file throws; the worker base turns that into `error`.
    LevelFileReader reader(levelFileBytes, [this] { return Stopping(); });
    complete = reader.ParseLevelFileContents(*data);
    Stop();
}

}  // namespace coloring
