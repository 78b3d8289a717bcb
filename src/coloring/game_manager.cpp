/*
 * Keeps the player's progress and the one active level, and runs what happens between picking a
 * level and finishing it. LevelSelected either starts a level or asks through a popup first;
 * StartLevel and ReloadActiveLevel both go through BeginLevel, whose load ends in OnLevelLoaded.
 * TryColorRegion then finds the tapped region through the hit grid, paints it, marks the level
 * played, pays the rewards once and sends the events. The played list shares its record objects
 * with the levels, so later painting reaches Save without copying. Leaving the game screen drops
 * the active level but not its progress.
 */
#include "coloring/game_manager.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "coloring/game_event_manager.h"
#include "coloring/level_format/region_hit_test.h"
#include "coloring/levels/coloring_catalog.h"
#include "coloring/levels/load_manager.h"
#include "core/game_info.h"
#include "core/open_link.h"
#include "engine/fields.h"
#include "engine/json_input.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "framework/currency/currency_manager.h"
#include "framework/popups/popup_manager.h"
#include "framework/save/save_manager.h"
#include "framework/screens/screen_manager.h"

namespace coloring {

namespace {

constexpr const char* kPopupManagerObject = "PopupManager";

// The scene's manager when there is one, without the singleton's warning when there is not.
template <class T>
T* findManager() {
    // A manager already known to the singleton is returned directly; otherwise the scene is
    // searched, and Instance is asked only when a component of that type was found.
    if (T::Exists()) return T::Instance();
    auto* rt = engine::Runtime::currentOrNull();
    return rt && rt->findComponent<T>() ? T::Instance() : nullptr;
}

// A popup's output item as text: popups answer with std::string (or a literal).
std::string actionText(const std::any& item) {
    if (const auto* text = std::any_cast<std::string>(&item)) return *text;
    if (const auto* literal = std::any_cast<const char*>(&item)) return *literal ? *literal : "";
    return {};
}

}  // namespace

void GameManager::visitFields(engine::FieldVisitor& v) {
    v.field("catalog", catalog);
    v.field("awardHints", awardHints);
    v.field("numLevelsBetweenAds", numLevelsBetweenAds);
}

// Starts from empty collections, so waking again does not pile up old progress. The manager
// registers with the save manager before LoadSave asks for its section. The subscriptions may find
// no manager yet; start tries again.
void GameManager::awake() {
    SingletonComponent::awake();
    playedLevelSaveDatas.clear();
    unlockedLevels.clear();
    awardedLevels.clear();
    allLevels.clear();
    allLevelsBuilt = false;
    if (auto* rt = engine::Runtime::currentOrNull()) categories = loadColoringCatalog(rt->resources(), catalog);
    if (auto* saves = Quillon::SaveManager::Instance()) saves->Register(this);
    LoadSave();
    SubscribeToScreens();
    SubscribeToLoads();
}

// A screen manager or loading cache created after this behaviour woke is picked up here.
void GameManager::start() {
    SubscribeToScreens();
    SubscribeToLoads();
}

void GameManager::SubscribeToLoads() {
    if (levelUnloadSub.active()) return;
    LoadManager* loads = findManager<LoadManager>();
    if (!loads) return;
    engine::Ref<GameManager> self = ref<GameManager>();
    levelUnloadSub = loads->OnLevelUnloaded.subscribe([self](const std::shared_ptr<LevelData>& level) {
        GameManager* game = self.get();
        if (game && level && level == game->ActiveLevelData()) game->ReloadActiveLevel();
    });
}

void GameManager::SubscribeToScreens() {
    if (screenSwitchSub.active()) return;
    Quillon::ScreenManager* screens = findManager<Quillon::ScreenManager>();
    if (!screens) return;
    engine::Ref<GameManager> self = ref<GameManager>();
    screenSwitchSub = screens->OnSwitchingScreens.subscribe([self](const std::string& from, const std::string& to) {
        if (GameManager* game = self.get()) game->OnSwitchingScreens(from, to);
    });
}

// Mixes the categories from the back: round r takes the r-th level from the end of every category
// long enough. With [a1, a2, a3] and [b1] the result is a3, b1, a2, a1. The list is cached until
// allLevelsBuilt is cleared, as AddCategoryLevel does.
const std::vector<std::shared_ptr<LevelData>>& GameManager::AllLevels() {
    if (allLevelsBuilt) return allLevels;
    allLevelsBuilt = true;
    allLevels.clear();
    for (std::size_t r = 1;; ++r) {
        bool appended = false;
        for (const CategoryData& category : categories) {
            if (category.levels.size() < r) continue;
            allLevels.push_back(category.levels[category.levels.size() - r]);
            appended = true;
        }
        if (!appended) break;
    }
    return allLevels;
}

int GameManager::FindCategory(const std::string& displayName) const {
    for (std::size_t i = 0; i < categories.size(); ++i)
        if (categories[i].displayName == displayName) return static_cast<int>(i);
    return -1;
}

// Appends to the named category, creating it first when it does not exist; a null level creates
// just the category. An index returned earlier goes stale when a new category is inserted at the
// front, which moves the others up by one.
int GameManager::AddCategoryLevel(const std::string& displayName, std::shared_ptr<LevelData> levelData,
                                  NewCategoryAt place) {
    int index = FindCategory(displayName);
    if (index < 0) {
        const bool front = place == NewCategoryAt::Front;
        categories.insert(front ? categories.begin() : categories.end(), CategoryData{displayName, {}});
        index = front ? 0 : static_cast<int>(categories.size()) - 1;
    }
    if (levelData) categories[static_cast<std::size_t>(index)].levels.push_back(std::move(levelData));
    allLevelsBuilt = false;  // "All" is built again with the new level
    return index;
}

// --- Picking and starting a level --------------------------------------------

bool GameManager::BlockedWithoutInternet() {
    // Below 2 the counter lets play go on offline, and the network is not even asked. True means
    // that the connect popup was requested and the caller must stop.
    if (core::GameInfo::GecisReklamGosterimAdedi() < 2 || core::DeviceReachableNow()) return false;
    ShowPopup(ConnectInternetPopupId, {}, {});
    return true;
}

void GameManager::ShowPopup(const std::string& popupId, std::vector<std::any> inData,
                            Quillon::Popup::PopupClosed closed) {
    auto* rt = engine::Runtime::currentOrNull();
    engine::Object* holder = rt ? rt->find(kPopupManagerObject) : nullptr;
    Quillon::PopupManager* popups = holder ? holder->getComponent<Quillon::PopupManager>() : nullptr;
    if (!popups) {
        engine::log::warning("[GameManager] There is no popup manager to show the popup {}.", popupId);
        return;
    }
    popups->Show(popupId, std::move(inData), std::move(closed));
}

// An open level without progress starts at once. A locked level, or one already in the played
// list, first asks through the popup, whose answer comes back in OnLevelSelectedPopupClosed.
void GameManager::LevelSelected(const std::shared_ptr<LevelData>& levelData) {
    if (!levelData) return;
    const bool locked = levelData->locked && !levelData->LevelSaveData()->isUnlocked;
    if (!locked && !IsLevelPlaying(levelData->Id())) {
        StartLevel(levelData, true);
        return;
    }
    if (BlockedWithoutInternet()) return;
    engine::Ref<GameManager> self = ref<GameManager>();
    ShowPopup(LevelSelectedPopupId, {std::any(levelData), std::any(locked)},
              [self, levelData](bool cancelled, const std::vector<std::any>& outData) {
                  if (GameManager* game = self.get()) game->OnLevelSelectedPopupClosed(levelData, cancelled, outData);
              });
}

void GameManager::OnLevelSelectedPopupClosed(const std::shared_ptr<LevelData>& levelData, bool cancelled,
                                             const std::vector<std::any>& outData) {
    if (cancelled || !levelData || outData.empty()) return;
    const std::string action = actionText(outData.front());
    if (action == "continue") {
        StartLevel(levelData, true);
    } else if (action == "delete") {
        DeleteLevelSaveData(levelData);
    } else if (action == "restart") {
        // Deleting comes first: it empties the record for the new start, and it also cancels
        // loading for this level, which would otherwise hit the load that StartLevel begins.
        DeleteLevelSaveData(levelData);
        StartLevel(levelData, true);
    } else if (action == "unlock") {
        Quillon::CurrencyManager* currency = findManager<Quillon::CurrencyManager>();
        // Payment comes before the unlock, so a refused one leaves the level locked and nothing
        // started.
        if (!currency || !currency->TrySpend("coins", levelData->coinsToUnlock)) return;
        UnlockLevel(levelData);
        StartLevel(levelData, true);
    }
}

void GameManager::StartLevel(const std::shared_ptr<LevelData>& levelData, bool willShowInterstitial) {
    if (!levelData) return;
    if (BlockedWithoutInternet()) return;
    reloadingActiveLevel = false;
    BeginLevel(levelData, willShowInterstitial);
}

// Fetches the active level's data again after the loading cache dropped it. True means that a
// reload is pending; false means that there is no active level, its load has not succeeded, its
// data is still there, or the new load ended at once.
bool GameManager::ReloadActiveLevel() {
    if (!activeLevelData) return false;
    if (IsReloadingActiveLevel()) return true;
    if (!activeLevelLoaded || activeLevelData->LevelFileData()) return false;
    engine::log::info(
        "[GameManager] ReloadActiveLevel | The data of level {} was unloaded while it is on screen; "
        "loading it again.",
        activeLevelData->Id());
    reloadingActiveLevel = true;
    const std::shared_ptr<LevelData> level = activeLevelData;  // BeginLevel replaces the member
    BeginLevel(level, false);
    return IsReloadingActiveLevel();
}

// Shared by fresh starts and reloads: withdraws a load still pending for the previous level, makes
// the given one active, requests its data and shows the game screen.
void GameManager::BeginLevel(const std::shared_ptr<LevelData>& levelData, bool willShowInterstitial) {
    engine::log::info("[GameManager] StartLevel | Starting level {} (interstitial: {})", levelData->Id(),
                      willShowInterstitial ? "yes" : "no");
    LoadManager* loads = findManager<LoadManager>();
    if (isLevelLoading && activeLevelData && loads) loads->Cancel(activeLevelData->Id(), loadId);
    isLevelLoading = false;
    // Set before Load is called, because OnLevelLoaded compares its level with activeLevelData to
    // decide whether activeLevelLoaded may change.
    activeLevelData = levelData;
    activeLevelLoaded = false;
    loadId = 0;
    if (!loads) {
        OnLevelLoaded(levelData, levelData->LevelFileData() != nullptr);
    } else {
        engine::Ref<GameManager> self = ref<GameManager>();
        loadId = loads->Load(levelData, [self](const std::shared_ptr<LevelData>& level, bool success) {
            if (GameManager* game = self.get()) game->OnLevelLoaded(level, success);
        });
        // A nonzero id means that the load is pending and its answer comes through the callback.
        // Zero means that nothing is pending, so the level is reported as loaded here.
        if (loadId != 0) {
            isLevelLoading = true;
            if (auto* events = GameEventManager::Instance()) events->SendEvent(GameEventManager::LevelLoadingEvent);
        } else {
            OnLevelLoaded(levelData, true);
        }
    }
    if (Quillon::ScreenManager* screens = findManager<Quillon::ScreenManager>()) screens->Show(GameScreenId);

    // Interstitial pacing: every start after the first numLevelsBetweenAds
    // is an occasion; one that may show an ad counts twice.
    if (++numLevelsStarted <= numLevelsBetweenAds) return;
    // With numLevelsBetweenAds at 3, starts 1 to 3 return above. The fourth adds 1, and another 1
    // when an ad is allowed, so a counter at 0 reaches 2, where BlockedWithoutInternet begins to
    // check the network. Reloads count as starts too, but pass false and stop after the first 1.
    ++core::GameInfo::GecisReklamGosterimAdedi();
    if (!willShowInterstitial) return;
    ++core::GameInfo::GecisReklamGosterimAdedi();
    // The flag uses up one occasion: when it is set, this start clears it and shows nothing, and a
    // later start may show an interstitial.
    if (core::GameInfo::ilkAcilisReklamiGosterildi()) core::GameInfo::ilkAcilisReklamiGosterildi() = false;
    else if (core::GameInfo::internetVar()) core::GameInfo::ShowInterstitial();
}

// Acts only when the game screen is being left. The load is cancelled while activeLevelData still
// gives its id; then the level is dropped, so a late answer no longer matches the active level.
void GameManager::OnSwitchingScreens(const std::string& fromScreen, const std::string&) {
    if (fromScreen != GameScreenId || !activeLevelData) return;
    if (isLevelLoading) {
        if (LoadManager* loads = findManager<LoadManager>()) loads->Cancel(activeLevelData->Id(), loadId);
        isLevelLoading = false;
    }
    activeLevelData.reset();
    activeLevelLoaded = reloadingActiveLevel = false;
    hitGrid.Reset();
}

// --- Painting -----------------------------------------------------------------

bool GameManager::IsPixelInRegion(const Region& region, int pixelX, int pixelY) {
    // The namespace is spelled out because the bare name would find this member and call itself
    // without end.
    return coloring::IsPixelInRegion(region, pixelX, pixelY);
}

const Region* GameManager::FindRegionInFileOrder(const LevelFileData& data, int x, int y) {
    return coloring::FindRegionInFileOrder(data, x, y);
}

void GameManager::PrepareHitGrid() const {
    const std::shared_ptr<const LevelFileData> data = activeLevelData ? activeLevelData->LevelFileData()
                                                                      : std::shared_ptr<const LevelFileData>{};
    if (!data) {
        hitGrid.Reset();
        return;
    }
    // The grid is tied to one parsed data object, not to a level id, so a reload that yields new
    // data gets a new grid.
    if (!hitGrid.IsBuiltFor(data)) hitGrid.Build(data);
}

const Region* GameManager::GetRegionAt(int x, int y) const {
    PrepareHitGrid();
    const LevelFileData* data = activeLevelData ? activeLevelData->LevelFileData().get() : nullptr;
    if (!data) return nullptr;
    // The grid narrows the search and IsPixelInRegion decides; the first match in candidate order
    // wins where regions overlap. Candidates are used as positions in data->regions.
    for (std::int32_t id : hitGrid.Candidates(x, y)) {
        const Region& region = data->regions[static_cast<std::size_t>(id)];
        if (IsPixelInRegion(region, x, y)) return &region;
    }
    return nullptr;
}

const Region* GameManager::GetRegionNear(int x, int y, int radius) const {
    return FindNearestRegion(x, y, radius, [this](int px, int py) { return GetRegionAt(px, py); });
}

void GameManager::MarkPlayed(const std::shared_ptr<LevelData>& levelData) {
    // Keeps one entry per level, so LevelPlayed is sent for the first painted region only, until
    // the progress is deleted.
    if (FindPlayed(levelData->Id())) return;
    playedLevelSaveDatas.emplace_back(levelData->Id(), levelData->LevelSaveData());
    SendLevelEvent(GameEventManager::LevelPlayedEvent, levelData);
}

// Paints the region at or near the pixel when its colour matches. True means that this call
// painted a region; a miss, a wrong colour, a repeated tap or unloaded data returns false with all
// three outputs false.
bool GameManager::TryColorRegion(int x, int y, int colorIndex, bool& levelCompleted, bool& hintAwarded,
                                 bool& coinsAwarded, int outlineRadius) {
    levelCompleted = hintAwarded = coinsAwarded = false;
    // Kept alive here: the events below may clear the active level.
    const std::shared_ptr<LevelData> level = activeLevelData;
    if (!level) return false;
    // Parsed data the loading cache has let go (or not loaded yet) has no regions to hit.
    if (!level->LevelFileData()) {
        hitGrid.Reset();
        engine::log::warning("[GameManager] TryColorRegion | Level {} is not loaded; the tap is ignored.", level->Id());
        return false;
    }
    const Region* region = GetRegionNear(x, y, outlineRadius);
    if (!region || region->colorIndex != colorIndex) return false;
    const auto record = level->LevelSaveData();
    // The insertion fails for an id that is already in the set, so painting a region again neither
    // sends events nor pays.
    if (!record->coloredRegions.insert(region->id)) return false;
    // Decided before the events: their listeners may load other levels, and
    // the loading cache may then let this level's data go.
    levelCompleted = level->AllRegionsColored();
    MarkPlayed(level);
    if (!levelCompleted) return true;
    // DeleteLevelSaveData does not touch awardedLevels, so finishing a level again after a restart
    // pays nothing.
    if (!awardedLevels.contains(level->Id())) {
        // Without a currency manager the level stays unawarded, so its reward is paid on a later completion.
        if (Quillon::CurrencyManager* currency = findManager<Quillon::CurrencyManager>()) {
            awardedLevels.insert(level->Id());
            if (awardHints) {
                currency->Give("hints", 1);
                hintAwarded = true;
            }
            if (level->coinsToAward > 0) {
                currency->Give("coins", level->coinsToAward);
                coinsAwarded = true;
            }
        } else {
            engine::log::error(
                "[GameManager] TryColorRegion | There is no currency manager to pay the rewards of "
                "level {}.",
                level->Id());
        }
    }
    // Set before the event so that its listeners already see the level as completed.
    record->isCompleted = true;
    SendLevelEvent(GameEventManager::LevelCompletedEvent, level);
    return true;
}

void GameManager::OnLevelLoaded(const std::shared_ptr<LevelData>& levelData, bool success) {
    isLevelLoading = false;
    reloadingActiveLevel = false;
    // An answer for another level leaves this flag alone. Success alone is not enough: the data
    // must be present as well.
    if (levelData == activeLevelData) activeLevelLoaded = success && levelData && levelData->LevelFileData();
    // The grid is made here so that the first tap does not pay for it.
    PrepareHitGrid();
    if (auto* events = GameEventManager::Instance())
        events->SendEvent(GameEventManager::LevelLoadFinishedEvent, {success});
}

// --- Save section -----------------------------------------------------------

Quillon::SaveMap GameManager::Save() {
    // The list keeps the order in which the levels were first played, and LoadSave restores them
    // in that order.
    Quillon::SaveList levels;
    for (const auto& [id, record] : playedLevelSaveDatas)
        levels.emplace_back(Quillon::SaveMap{{"key", id}, {"data", record->ToJson()}});
    return Quillon::SaveMap{{"levels", std::move(levels)},
                            {"awarded", SaveHashSetValues(awardedLevels)},
                            {"unlocked", SaveHashSetValues(unlockedLevels)}};
}

// False means that there was nothing to read; true means that a section existed, even when it was
// malformed. Bad entries are logged and skipped one by one, so the rest of the progress still
// loads.
bool GameManager::LoadSave() {
    Quillon::SaveManager* saves = Quillon::SaveManager::Exists() ? Quillon::SaveManager::Instance() : nullptr;
    if (!saves) return false;
    const nlohmann::json& section = saves->LoadSave(this);
    if (section.is_null()) return false;
    if (!section.is_object()) {
        engine::log::error("[GameManager] LoadSave | The saved section is not an object; no progress was loaded.");
        return true;
    }
    if (auto levels = section.find("levels"); levels != section.end() && levels->is_array()) {
        // The ids held so far, so that telling a repeated entry costs the same however many came before.
        std::unordered_set<std::string> held;
        held.reserve(playedLevelSaveDatas.size() + levels->size());
        for (const auto& played : playedLevelSaveDatas) held.insert(played.first);
        for (const auto& entry : *levels) {
            const auto key = entry.is_object() ? entry.find("key") : entry.end();
            if (!entry.is_object() || key == entry.end() || !key->is_string()) {
                engine::log::error("[GameManager] LoadSave | A saved level has no text \"key\"; it was skipped: {}",
                                   engine::describeJson(entry));
                continue;
            }
            const std::string id = key->get<std::string>();
            if (!held.insert(id).second) {
                engine::log::warning("[GameManager] LoadSave | Level {} is saved twice; the first record is kept.", id);
                continue;
            }
            // An entry without data still counts as played, with an empty record.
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

// Joins the ids with semicolons, so cat and owl become cat;owl. An id must not hold a semicolon
// itself, or LoadHastSetValues would split it in two.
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
    // The result points into the vector, so it is valid only until an entry is added or erased.
    for (const auto& played : playedLevelSaveDatas)
        if (played.first == levelId) return &played;
    return nullptr;
}

std::shared_ptr<LevelSaveData> GameManager::GetLevelSaveData(const std::string& levelId) {
    const PlayedLevel* played = FindPlayed(levelId);
    // A level not played yet gets a new record that this manager does not keep; it enters the
    // played list through MarkPlayed.
    auto record = played ? played->second : std::make_shared<LevelSaveData>();
    if (unlockedLevels.contains(levelId)) record->isUnlocked = true;
    return record;
}

bool GameManager::IsLevelPlaying(const std::string& levelId) const { return FindPlayed(levelId) != nullptr; }

// Empties the record in place instead of replacing it, so other holders of the shared pointer see
// the reset. The unlock and the award are kept.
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
    // Both writes are needed: the set is what Save stores, the record is what LevelSelected reads.
    unlockedLevels.insert(levelData->Id());
    levelData->LevelSaveData()->isUnlocked = true;
    SendLevelEvent(GameEventManager::LevelUnlockedEvent, levelData);
}

// Finished levels come first, then those in progress, both in catalog order. With a in progress, b
// and c finished and d in progress the result is b, c, a, d; the finished counter is the insertion
// point.
void GameManager::GetMyWorksLevelDatas(std::vector<std::shared_ptr<LevelData>>& levelDatas) const {
    levelDatas.clear();
    std::size_t finished = 0;
    for (const CategoryData& category : categories)
        for (const auto& level : category.levels) {
            const PlayedLevel* played = FindPlayed(level->Id());
            if (!played) continue;
            if (played->second->isCompleted)
                levelDatas.insert(levelDatas.begin() + static_cast<std::ptrdiff_t>(finished++), level);
            else levelDatas.push_back(level);
        }
}

void GameManager::SendLevelEvent(const char* eventId, const std::shared_ptr<LevelData>& levelData) {
    if (auto* events = GameEventManager::Instance()) events->SendEvent(eventId, {Quillon::EventItem(levelData)});
}

}  // namespace coloring
