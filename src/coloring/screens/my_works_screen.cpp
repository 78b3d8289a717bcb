/*
 * Keeps its own ordered vector of levels, loaded from the game manager once in Initialize and then
 * edited by the played, completed and deleted events. Each of these handlers changes the vector
 * and calls UpdateList, which passes it to the list handler and switches the empty indicator.
 * Showing the screen only refreshes the handler.
 */
#include "coloring/screens/my_works_screen.h"

#include <algorithm>

#include "coloring/game_event_manager.h"
#include "coloring/game_manager.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/layout/grid_layout_group.h"
#include "framework/utilities/utilities.h"

namespace coloring {
namespace {

// Reads the level from the event's first value; null when there is no value or it has another
// type, and the handlers then leave the vector as it is.
std::shared_ptr<LevelData> levelOf(const Quillon::EventData& data) {
    if (data.empty()) return nullptr;
    const auto* level = data[0].get<std::shared_ptr<LevelData>>();
    return level ? *level : nullptr;
}

}  // namespace

void MyWorksScreen::visitFields(engine::FieldVisitor& v) {
    Screen::visitFields(v);
    v.field("levelListItemPrefab", levelListItemPrefab);
    v.field("listContainer", listContainer);
    v.field("listScrollRect", listScrollRect);
    v.field("emptyListIndicator", emptyListIndicator);
}

void MyWorksScreen::Initialize() {
    Screen::Initialize();
    if (engine::Object* grid = listContainer.get())
        if (auto* layout = grid->getComponent<engine::GridLayoutGroup>()) Quillon::Utilities::SetGridCellSize(*layout);
    // The full list is loaded before the handlers are registered, so events apply to a filled
    // vector.
    SetupLibraryList();
    if (GameEventManager* events = GameEventManager::Instance()) {
        events->RegisterEventHandler(GameEventManager::LevelPlayedEvent,
                                     Quillon::EventHandler(this, &MyWorksScreen::OnLevelPlayedEvent));
        events->RegisterEventHandler(GameEventManager::LevelCompletedEvent,
                                     Quillon::EventHandler(this, &MyWorksScreen::OnLevelCompletedEvent));
        events->RegisterEventHandler(GameEventManager::LevelProgressDeletedEvent,
                                     Quillon::EventHandler(this, &MyWorksScreen::OnLevelDeletedEvent));
        registered_ = true;
    }
}

void MyWorksScreen::onDestroy() {
    if (registered_ && GameEventManager::Exists()) {
        GameEventManager* events = GameEventManager::Instance();
        // The handlers are built from the same object and methods as in Initialize, so that they
        // match the registered ones.
        events->UnRegisterEventHandler(GameEventManager::LevelPlayedEvent,
                                       Quillon::EventHandler(this, &MyWorksScreen::OnLevelPlayedEvent));
        events->UnRegisterEventHandler(GameEventManager::LevelCompletedEvent,
                                       Quillon::EventHandler(this, &MyWorksScreen::OnLevelCompletedEvent));
        events->UnRegisterEventHandler(GameEventManager::LevelProgressDeletedEvent,
                                       Quillon::EventHandler(this, &MyWorksScreen::OnLevelDeletedEvent));
    }
    listHandler.reset();
    Screen::onDestroy();
}

void MyWorksScreen::SetupLibraryList() {
    myWorksLevelDatas.clear();
    if (GameManager* game = GameManager::Instance()) game->GetMyWorksLevelDatas(myWorksLevelDatas);
    UpdateList();
}

void MyWorksScreen::UpdateList() {
    // Set before the early returns below, so the indicator is right even when no list can be
    // built.
    engine::setActive(emptyListIndicator, myWorksLevelDatas.empty());
    if (listHandler) {
        // Passed without a move, since later events go on editing this vector.
        listHandler->UpdateDataObjects(myWorksLevelDatas);
        return;
    }
    engine::Object* grid = listContainer.get();
    engine::ScrollRect* scroll = listScrollRect.get();
    if (!grid || !scroll) {
        engine::log::error("[MyWorksScreen] SetupLibraryList | the list grid or its scroll view is missing.");
        return;
    }
    listHandler = std::make_unique<LevelList>(myWorksLevelDatas, levelListItemPrefab, *grid, *scroll);
    listHandler->OnListItemClicked = [](const std::shared_ptr<LevelData>& level) {
        if (GameManager* manager = GameManager::Instance()) manager->LevelSelected(level);
    };
    listHandler->Setup();
}

// Compares pointers: only an entry for the same LevelData object goes, and a level that is not
// listed changes nothing.
void MyWorksScreen::Remove(const std::shared_ptr<LevelData>& level) { std::erase(myWorksLevelDatas, level); }

void MyWorksScreen::OnShowing() {
    if (listHandler) listHandler->Refresh();
}

void MyWorksScreen::OnLevelPlayedEvent(const std::string&, const Quillon::EventData& data) {
    if (auto level = levelOf(data)) {
        Remove(level);  // a level is listed once, even if it were announced twice
        myWorksLevelDatas.push_back(level);
    }
    UpdateList();
}

void MyWorksScreen::OnLevelCompletedEvent(const std::string&, const Quillon::EventData& data) {
    if (auto level = levelOf(data)) {
        Remove(level);
        // With A, B, C listed, completing C gives C, A, B. Remove comes first, or C would appear
        // twice.
        myWorksLevelDatas.insert(myWorksLevelDatas.begin(), level);
    }
    UpdateList();
}

void MyWorksScreen::OnLevelDeletedEvent(const std::string&, const Quillon::EventData& data) {
    if (auto level = levelOf(data)) Remove(level);
    UpdateList();
}

}  // namespace coloring
