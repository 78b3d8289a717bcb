#include "coloring/levels/level_file_loader.h"

#include "engine/log.h"
#include "engine/runtime.h"

namespace coloring {

void LevelFileLoader::Start(std::shared_ptr<LevelData> level) {
    levelData = std::move(level);
    if (!levelData) return;
    levelData->ParseLevelFile();
    auto* rt = engine::Runtime::currentOrNull();
    // An unloadable level gets no request; Check() reports it.
    if (!rt || !levelData->IsLoadable()) return;
    resourceRequest = rt->resources().readAsync<engine::BytesAsset>(levelData->ResourcesPath() + "_bytes");
}

LevelFileLoader::LoadResult LevelFileLoader::BytesMissing() {
    engine::log::error(
        "[LevelLoadManager] Error loading level btyes file from resources. Id: {}, Resource path: {}_bytes",
        levelData ? levelData->Id() : std::string(), levelData ? levelData->ResourcesPath() : std::string());
    return LoadResult::Error;
}

LevelFileLoader::LoadResult LevelFileLoader::Check() {
    if (cancelled) return LoadResult::Error;
    if (!levelData) return LoadResult::Error;
    if (!resourceRequest && !loadWorker) {
        // Never started a read: the level has no usable resources path.
        return BytesMissing();
    }
    if (resourceRequest) {
        if (!resourceRequest->isDone()) return LoadResult::InProgress;
        std::shared_ptr<engine::BytesAsset> asset = resourceRequest->asset();
        resourceRequest.reset();
        if (!asset) return BytesMissing();
        // The asset is outside the resource cache: taking its bytes and
        // letting go of it releases it.
        loadWorker = std::make_shared<LoadWorker>(std::move(asset->bytes));
        asset.reset();
        loadWorker->StartWorker();
        return LoadResult::InProgress;
    }
    if (!loadWorker->Stopped()) return LoadResult::InProgress;
    if (!loadWorker->error.empty()) {
        engine::log::error("[LevelLoadManager] Error loading level file with Id {}. Error message: {}", levelData->Id(),
                           loadWorker->error);
        loadWorker.reset();
        return LoadResult::Error;
    }
    if (!loadWorker->Complete()) {
        // Stopped before the end (the process is shutting down): nothing usable.
        loadWorker.reset();
        return LoadResult::Error;
    }
    levelData->LevelFileData(std::move(loadWorker->data));
    loadWorker.reset();
    return LoadResult::Complete;
}

void LevelFileLoader::Cancel() {
    cancelled = true;
    resourceRequest.reset();
    if (loadWorker) loadWorker->Stop();
    loadWorker.reset();
}

}  // namespace coloring
