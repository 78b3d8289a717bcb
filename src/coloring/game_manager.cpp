#include "coloring/game_manager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "coloring/coloring_catalog.h"
#include "coloring/game_event_manager.h"
#include "coloring/load_manager.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "framework/save/save_manager.h"

namespace coloring {

void GameManager::visitFields(engine::FieldVisitor& v) { v.field("catalog", catalog); }

void GameManager::awake() {
    SingletonComponent::awake();
    playedLevelSaveDatas.clear();
    unlockedLevels.clear();
    awardedLevels.clear();
    if (auto* rt = engine::Runtime::currentOrNull()) categories = loadColoringCatalog(rt->resources(), catalog);
    if (auto* saves = Quillon::SaveManager::Instance()) saves->Register(this);
    LoadSave();
}

// --- Active level -----------------------------------------------------------

void GameManager::StartLevel(const std::shared_ptr<LevelData>& levelData, bool willShowInterstitial) {
    if (!levelData) return;
    engine::log::info("[GameManager] StartLevel | Starting level {} (interstitial: {})", levelData->Id(),
                      willShowInterstitial ? "yes" : "no");
    LoadManager* loads = LoadManager::Instance();
    if (isLevelLoading && activeLevelData && loads) loads->Cancel(activeLevelData->Id(), loadId);
    isLevelLoading = false;
    activeLevelData = levelData;
    if (!loads) {
        OnLevelLoaded(levelData, levelData->LevelFileData() != nullptr);
        return;
    }
    engine::Ref<GameManager> self = ref<GameManager>();
    loadId = loads->Load(levelData, [self](const std::shared_ptr<LevelData>& level, bool success) {
        if (GameManager* game = self.get()) game->OnLevelLoaded(level, success);
    });
    if (loadId != 0) {
        isLevelLoading = true;
        if (auto* events = GameEventManager::Instance()) events->SendEvent(GameEventManager::LevelLoadingEvent);
    } else {
        OnLevelLoaded(levelData, true);
    }
}

void GameManager::OnLevelLoaded(const std::shared_ptr<LevelData>&, bool success) {
    isLevelLoading = false;
    if (auto* events = GameEventManager::Instance())
        events->SendEvent(GameEventManager::LevelLoadFinishedEvent, {success});
}

// --- Save section -----------------------------------------------------------

Quillon::SaveMap GameManager::Save() {
    Quillon::SaveList levels;
    for (const auto& [id, record] : playedLevelSaveDatas)
        levels.emplace_back(Quillon::SaveMap{{"key", id}, {"data", record->ToJson()}});
    return Quillon::SaveMap{{"levels", std::move(levels)},
                            {"awarded", SaveHashSetValues(awardedLevels)},
                            {"unlocked", SaveHashSetValues(unlockedLevels)}};
}

bool GameManager::LoadSave() {
    Quillon::SaveManager* saves = Quillon::SaveManager::Exists() ? Quillon::SaveManager::Instance() : nullptr;
    if (!saves) return false;
    const nlohmann::json section = saves->LoadSave(this);
    if (section.is_null()) return false;
    if (!section.is_object()) {
        engine::log::error("[GameManager] LoadSave | The saved section is not an object; no progress was loaded.");
        return true;
    }
    if (auto levels = section.find("levels"); levels != section.end() && levels->is_array()) {
        for (const auto& entry : *levels) {
            const auto key = entry.is_object() ? entry.find("key") : entry.end();
            if (!entry.is_object() || key == entry.end() || !key->is_string()) {
                engine::log::error("[GameManager] LoadSave | A saved level has no text \"key\"; it was skipped: {}",
                                   entry.dump());
                continue;
            }
            const std::string id = key->get<std::string>();
            if (FindPlayed(id)) {
                engine::log::warning("[GameManager] LoadSave | Level {} is saved twice; the first record is kept.", id);
                continue;
            }
            auto record = std::make_shared<LevelSaveData>();
            if (auto data = entry.find("data"); data != entry.end()) record->FromJson(*data);
            playedLevelSaveDatas.emplace_back(id, std::move(record));
        }
    }
    if (auto awarded = section.find("awarded"); awarded != section.end() && awarded->is_string())
        LoadHastSetValues(awarded->get<std::string>(), awardedLevels);
    if (auto unlocked = section.find("unlocked"); unlocked != section.end() && unlocked->is_string())
        LoadHastSetValues(unlocked->get<std::string>(), unlockedLevels);
    return true;
}

std::string GameManager::SaveHashSetValues(const LevelIdSet& set) {
    std::string text;
    bool first = true;
    for (const std::string& id : set) {
        if (!first) text += ';';
        text += id;
        first = false;
    }
    return text;
}

void GameManager::LoadHastSetValues(const std::string& text, LevelIdSet& set) {
    std::size_t start = 0;
    while (true) {
        const std::size_t separator = text.find(';', start);
        set.insert(text.substr(start, separator == std::string::npos ? std::string::npos : separator - start));
        if (separator == std::string::npos) return;
        start = separator + 1;
    }
}

// --- Progress operations ----------------------------------------------------

const GameManager::PlayedLevel* GameManager::FindPlayed(const std::string& levelId) const {
    for (const auto& played : playedLevelSaveDatas)
        if (played.first == levelId) return &played;
    return nullptr;
}

std::shared_ptr<LevelSaveData> GameManager::GetLevelSaveData(const std::string& levelId) {
    const PlayedLevel* played = FindPlayed(levelId);
    auto record = played ? played->second : std::make_shared<LevelSaveData>();
    if (unlockedLevels.contains(levelId)) record->isUnlocked = true;
    return record;
}

bool GameManager::IsLevelPlaying(const std::string& levelId) const { return FindPlayed(levelId) != nullptr; }

void GameManager::DeleteLevelSaveData(const std::shared_ptr<LevelData>& levelData) {
    if (!levelData) return;
    const std::string id = levelData->Id();
    auto record = levelData->LevelSaveData();
    record->coloredRegions.clear();
    record->isCompleted = false;
    std::erase_if(playedLevelSaveDatas, [&](const PlayedLevel& played) {
        if (played.first != id) return false;
        // Normally the level's own record; emptied as well should it be another.
        played.second->coloredRegions.clear();
        played.second->isCompleted = false;
        return true;
    });
    if (LoadManager::Exists()) LoadManager::Instance()->Cancel(id, -1);
    SendLevelEvent(GameEventManager::LevelProgressDeletedEvent, levelData);
}

void GameManager::UnlockLevel(const std::shared_ptr<LevelData>& levelData) {
    if (!levelData) return;
    unlockedLevels.insert(levelData->Id());
    levelData->LevelSaveData()->isUnlocked = true;
    SendLevelEvent(GameEventManager::LevelUnlockedEvent, levelData);
}

void GameManager::GetMyWorksLevelDatas(std::vector<std::shared_ptr<LevelData>>& levelDatas) const {
    levelDatas.clear();
    std::size_t finished = 0;
    for (const CategoryData& category : categories)
        for (const auto& level : category.levels) {
            const PlayedLevel* played = FindPlayed(level->Id());
            if (!played) continue;
            if (played->second->isCompleted) levelDatas.insert(levelDatas.begin() + static_cast<std::ptrdiff_t>(finished++), level);
            else levelDatas.push_back(level);
        }
}

void GameManager::SendLevelEvent(const char* eventId, const std::shared_ptr<LevelData>& levelData) {
    if (auto* events = GameEventManager::Instance()) events->SendEvent(eventId, {Quillon::EventItem(levelData)});
}

}  // namespace coloring
