/*
 * Declares which data types go with which event: nothing for the start of a load, a bool for its
 * end, a level for the others.
 */
#include "coloring/game_event_manager.h"

#include "coloring/levels/level_data.h"

namespace coloring {

GameEventManager::DataTypes GameEventManager::GetEventDataTypes() {
    return {
        {LevelLoadingEvent, {}},
        {LevelLoadFinishedEvent, {typeid(bool)}},
        {LevelPlayedEvent, {typeid(LevelData)}},
        {LevelCompletedEvent, {typeid(LevelData)}},
        {LevelProgressDeletedEvent, {typeid(LevelData)}},
        {LevelUnlockedEvent, {typeid(LevelData)}},
    };
}

}  // namespace coloring
