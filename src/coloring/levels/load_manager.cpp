#include "coloring/levels/load_manager.h"

#include <algorithm>
#include <utility>

#include "engine/fields.h"
#include "engine/log.h"
#include "engine/runtime.h"

namespace coloring {

void LoadManager::visitFields(engine::FieldVisitor& v) { v.field("maxLoadedLevels", maxLoadedLevels); }

void LoadManager::awake() {
    SingletonComponent::awake();
    globalId = 1;
    if (auto* rt = engine::Runtime::currentOrNull()) lowMemoryListener = rt->onLowMemory([this] { OnLowMemory(); });
}

void LoadManager::onDestroy() {
    if (auto* rt = engine::Runtime::currentOrNull(); rt && lowMemoryListener) rt->removeListener(lowMemoryListener);
    lowMemoryListener = 0;
    // Nobody will poll the running parses any more.
    for (auto& operation : activeLoadingOperations)
        if (operation->levelFileLoader) operation->levelFileLoader->Cancel();
    activeLoadingOperations.clear();
    queuedLoadingOperations.clear();
}

int LoadManager::Load(const std::shared_ptr<LevelData>& levelData, LoadComplete callback) {
    const int id = globalId++;
    if (!levelData) return 0;
    Operation operation = FindOperation(levelData->Id());

    std::erase(loadedLevelsQueue, levelData);
    TryUnloadingLevels();
    loadedLevelsQueue.push_back(levelData);

    if (levelData->LevelFileData()) {
        AnnounceUnloaded();
        return 0;
    }
    const bool created = !operation;
    if (created) {
        operation = std::make_shared<LoadingOperation>();
        operation->levelData = levelData;
    }
    operation->onLoadCompleteCallbacks.emplace(id, std::move(callback));
    if (created) {
        queuedLoadingOperations.push_back(operation);
        StartQueuedOperations();
    }
    AnnounceUnloaded();
    return id;
}

void LoadManager::Cancel(const std::string& levelId, int loadId) {
    // While a finished operation calls back, a retry may already have started
    // a new one for the level; a load id belongs to exactly one of them.
    std::vector<Operation> matching;
    for (const auto* list : {&activeLoadingOperations, &queuedLoadingOperations})
        for (const auto& operation : *list)
            if (operation->levelData->Id() == levelId) matching.push_back(operation);
    for (const auto& operation : matching) {
        if (loadId == -1) operation->onLoadCompleteCallbacks.clear();
        else if (operation->onLoadCompleteCallbacks.erase(loadId) == 0) continue;
        if (!operation->onLoadCompleteCallbacks.empty() || operation->finished) continue;
        if (operation->levelFileLoader) operation->levelFileLoader->Cancel();
        RemoveOperation(operation);
    }
}

void LoadManager::update() {
    for (std::size_t i = 0; i < activeLoadingOperations.size(); ++i) {
        Operation operation = activeLoadingOperations[i];
        const auto result = operation->levelFileLoader->Check();
        if (result == LevelFileLoader::LoadResult::InProgress) continue;
        // One finished load a frame spreads the pictures' rebuilds over frames.
        FinishOperation(operation, result);
        return;
    }
}

LoadManager::Operation LoadManager::FindOperation(const std::string& levelId) const {
    for (const auto* list : {&activeLoadingOperations, &queuedLoadingOperations})
        for (const auto& operation : *list)
            if (!operation->finished && operation->levelData->Id() == levelId) return operation;
    return nullptr;
}

bool LoadManager::HasOperation(const std::string& levelId) const {
    for (const auto* list : {&activeLoadingOperations, &queuedLoadingOperations})
        for (const auto& operation : *list)
            if (operation->levelData->Id() == levelId) return true;
    return false;
}

void LoadManager::StartQueuedOperations() {
    if (queuedLoadingOperations.empty() ||
        activeLoadingOperations.size() >= static_cast<std::size_t>(MaxLoadingOperations))
        return;
    Operation operation = queuedLoadingOperations.front();
    queuedLoadingOperations.erase(queuedLoadingOperations.begin());
    activeLoadingOperations.push_back(operation);
    operation->levelFileLoader = std::make_unique<LevelFileLoader>();
    operation->levelFileLoader->Start(operation->levelData);
}

void LoadManager::FinishOperation(const Operation& operation, LevelFileLoader::LoadResult result) {
    const bool success = result == LevelFileLoader::LoadResult::Complete;
    // A requester that asks again from its callback (a retry after a failure)
    // gets a new operation instead of joining this one, which calls nobody
    // after this.
    operation->finished = true;
    std::vector<int> ids;
    for (const auto& entry : operation->onLoadCompleteCallbacks) ids.push_back(entry.first);
    for (int id : ids) {
        // A requester withdrawn by an earlier callback is not called.
        auto it = operation->onLoadCompleteCallbacks.find(id);
        if (it == operation->onLoadCompleteCallbacks.end()) continue;
        LoadComplete callback = it->second;
        if (callback) callback(operation->levelData, success);
    }
    RemoveOperation(operation);
    StartQueuedOperations();
}

void LoadManager::RemoveOperation(const Operation& operation) {
    std::erase(activeLoadingOperations, operation);
    std::erase(queuedLoadingOperations, operation);
}

void LoadManager::TryUnloadingLevels() {
    if (maxLoadedLevels <= 0) return;
    const auto count = static_cast<std::ptrdiff_t>(loadedLevelsQueue.size());
    for (std::ptrdiff_t i = count - maxLoadedLevels; i >= 0; --i) {
        const auto level = loadedLevelsQueue[static_cast<std::size_t>(i)];
        if (HasOperation(level->Id())) continue;  // being loaded: stays
        level->LevelFileData(nullptr);
        loadedLevelsQueue.erase(loadedLevelsQueue.begin() + i);
        unloadedLevels.push_back(level);
    }
}

void LoadManager::AnnounceUnloaded() {
    // Taken first: a listener that loads a level may unload (and announce) more.
    const std::vector<std::shared_ptr<LevelData>> levels = std::exchange(unloadedLevels, {});
    for (const auto& level : levels) OnLevelUnloaded.notify(level);
}

void LoadManager::OnLowMemory() {
    const int count = static_cast<int>(loadedLevelsQueue.size());
    maxLoadedLevels = std::max(count - 2, 1);
    engine::log::info("Low memory, setting maxLoadedLevels to {} (Num loaded levels == {})", maxLoadedLevels, count);
    TryUnloadingLevels();
    // The engine keeps no garbage to collect; releasing what nobody holds is all there is.
    if (auto* rt = engine::Runtime::currentOrNull()) rt->resources().unloadUnused();
    AnnounceUnloaded();
}

}  // namespace coloring
