// LoadManager: the one place that turns a level record into loaded level
// data. Requests for the same level are merged into one loading operation,
// at most four operations run at once, at most one finished operation calls
// its requesters back per frame, and the levels requested most recently stay
// loaded (default 25) while older ones are unloaded. A low-memory
// notification lowers that bound for the rest of the process.
//
//   { "type": "LoadManager", "maxLoadedLevels": 25 }
//
//   auto* loads = coloring::LoadManager::Instance();
//   int id = loads->Load(level, [](const std::shared_ptr<LevelData>& l, bool ok) { ... });
//   if (id == 0) ...;                      // already loaded: no callback comes
//   loads->Cancel(level->Id(), id);        // -1 withdraws every requester
//
// Callbacks are called in the order they were registered; a cancelled
// requester is never called. Whoever shows a level hears when its data is
// unloaded through OnLevelUnloaded, told once the cache is done changing
// (a listener may load again). Main thread only.
#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "coloring/levels/level_data.h"
#include "coloring/levels/level_file_loader.h"
#include "framework/singleton/singleton_component.h"
#include "platform/support/listener_list.h"

namespace coloring {

class LoadManager : public Quillon::SingletonComponent<LoadManager> {
public:
    using LoadComplete = std::function<void(const std::shared_ptr<LevelData>& levelData, bool success)>;

    static constexpr int MaxLoadingOperations = 4;

    // A level whose parsed data was just unloaded (evicted), in the order they went.
    platform::ListenerList<std::shared_ptr<LevelData>> OnLevelUnloaded;

    // 0 when the level is already loaded (no callback will come), otherwise
    // the load id under which `callback` waits for the level.
    int Load(const std::shared_ptr<LevelData>& levelData, LoadComplete callback);
    int LoadLevel(const std::shared_ptr<LevelData>& levelData, LoadComplete callback) {
        return Load(levelData, std::move(callback));
    }
    // Withdraws one requester (all of them for loadId -1); an operation that
    // nobody waits for any more is abandoned.
    void Cancel(const std::string& levelId, int loadId);

    int MaxLoadedLevels() const { return maxLoadedLevels; }
    std::size_t ActiveLoadingOperationCount() const { return activeLoadingOperations.size(); }
    std::size_t QueuedLoadingOperationCount() const { return queuedLoadingOperations.size(); }
    // Levels in the order they were last requested, oldest first.
    const std::vector<std::shared_ptr<LevelData>>& LoadedLevels() const { return loadedLevelsQueue; }

    void visitFields(engine::FieldVisitor& v) override;
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    struct LoadingOperation {
        std::map<int, LoadComplete> onLoadCompleteCallbacks;  // load ids grow, so this is registration order
        std::shared_ptr<LevelData> levelData;
        std::unique_ptr<LevelFileLoader> levelFileLoader;
        bool finished = false;  // calling its requesters back
    };
    using Operation = std::shared_ptr<LoadingOperation>;

    // The level's operation that still takes requesters.
    Operation FindOperation(const std::string& levelId) const;
    // Whether any operation (one calling back included) is for the level.
    bool HasOperation(const std::string& levelId) const;
    void StartQueuedOperations();
    void FinishOperation(const Operation& operation, LevelFileLoader::LoadResult result);
    void RemoveOperation(const Operation& operation);
    // Unloads the oldest levels beyond the bound; they are announced by AnnounceUnloaded.
    void TryUnloadingLevels();
    void AnnounceUnloaded();
    void OnLowMemory();

    int maxLoadedLevels = 25;  // 0 (or less): never unload
    int globalId = 1;
    std::vector<Operation> queuedLoadingOperations;
    std::vector<Operation> activeLoadingOperations;
    std::vector<std::shared_ptr<LevelData>> loadedLevelsQueue;
    int lowMemoryListener = 0;
    std::vector<std::shared_ptr<LevelData>> unloadedLevels;  // not announced yet
};

}  // namespace coloring
