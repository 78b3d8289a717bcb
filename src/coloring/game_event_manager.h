// GameEventManager: the coloring book's event bus, with the data each of its
// events carries. A level travels as std::shared_ptr<LevelData>.
//
//   { "type": "GameEventManager" }
//
//   auto* events = coloring::GameEventManager::Instance();
//   events->RegisterEventHandler(coloring::GameEventManager::LevelUnlockedEvent,
//                                Quillon::EventHandler(this, &LibraryScreen::OnLevelGameEvent));
//   events->SendEvent(coloring::GameEventManager::LevelUnlockedEvent, {level});
#pragma once
#include "framework/events/event_manager.h"

namespace coloring {

class GameEventManager : public Quillon::EventManager<GameEventManager> {
public:
    static constexpr const char* LevelLoadingEvent = "LevelLoading";                  // no data
    static constexpr const char* LevelLoadFinishedEvent = "LevelLoadFinished";        // bool success
    static constexpr const char* LevelPlayedEvent = "LevelPlayed";                    // LevelData
    static constexpr const char* LevelCompletedEvent = "LevelCompleted";              // LevelData
    static constexpr const char* LevelProgressDeletedEvent = "LevelProgressDeleted";  // LevelData
    static constexpr const char* LevelUnlockedEvent = "LevelUnlocked";                // LevelData

protected:
    DataTypes GetEventDataTypes() override;
};

}  // namespace coloring
