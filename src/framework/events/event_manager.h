// EventManager<T>: a string-keyed event bus, the base of a game's event
// manager. The subclass declares, per event id, the exact types of the data
// items the event carries; an event sent with other data is refused with an
// error line and reaches nobody.
//
//   class GameEventManager : public Quillon::EventManager<GameEventManager> {
//   protected:
//       DataTypes GetEventDataTypes() override {
//           return {{"LevelLoadFinished", {typeid(bool)}}, {"LevelPlayed", {typeid(LevelData)}}};
//       }
//   };
//   events->RegisterEventHandler("LevelPlayed", Quillon::EventHandler(this, &LibraryScreen::OnLevelGameEvent));
//   events->SendEvent("LevelPlayed", {levelPtr});   // levelPtr: std::shared_ptr<LevelData>
//
// Events sent before the manager's first frame (while behaviours wake and
// start) are queued and delivered at that first frame, after every start-up
// hook has run; later ones are delivered inside SendEvent. An event id that
// no handler was ever registered for is dropped without a check or a log.
//
// Subclasses that override awake() or update() call the base first.
#pragma once
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/log.h"
#include "framework/events/event_data.h"
#include "framework/events/event_handler.h"
#include "framework/singleton/singleton_component.h"

namespace Quillon {

template <class T>
class EventManager : public SingletonComponent<T> {
public:
    using DataTypes = std::map<std::string, std::vector<std::type_index>>;

    // Appends the handler to the event's list; a handler registered twice is called twice.
    void RegisterEventHandler(const std::string& eventId, EventHandler handler) {
        auto& list = eventHandlers[eventId];
        // Drop handlers whose owner is gone, but never while a dispatch walks the list by index.
        if (dispatchDepth == 0) std::erase_if(list, [](const EventHandler& h) { return !h.alive(); });
        list.push_back(std::move(handler));
    }

    // Removes the first entry equal to the handler (same target and operation).
    void UnRegisterEventHandler(const std::string& eventId, const EventHandler& handler) {
        auto it = eventHandlers.find(eventId);
        if (it == eventHandlers.end()) return;
        auto& list = it->second;
        for (auto h = list.begin(); h != list.end(); ++h) {
            if (*h == handler) {
                list.erase(h);
                return;
            }
        }
    }

    void SendEvent(const std::string& eventId, const EventData& data = {}) {
        auto it = eventHandlers.find(eventId);
        if (it == eventHandlers.end()) return;
        if (!CheckEventData(eventId, data)) return;
        if (!updateLoopStarted) {
            earlyEvents.push_back({eventId, data});
            return;
        }
        // By index over the live list: a handler added during the dispatch is
        // called in it, and removing an earlier one makes the next one be skipped.
        const auto& list = it->second;
        ++dispatchDepth;
        for (std::size_t i = 0; i < list.size(); ++i) {
            EventHandler handler = list[i];  // a copy: the call may change the list
            handler(eventId, data);
        }
        --dispatchDepth;
    }

protected:
    void awake() override {
        SingletonComponent<T>::awake();
        dataTypes();
    }

    void update() override {
        if (updateLoopStarted) return;
        updateLoopStarted = true;
        for (std::size_t i = 0; i < earlyEvents.size(); ++i) {
            EarlyEvent early = earlyEvents[i];
            SendEvent(early.eventId, early.data);
        }
        earlyEvents.clear();
    }

    // Event id -> the exact types of its data items, in order. Read once.
    virtual DataTypes GetEventDataTypes() = 0;

private:
    struct EarlyEvent {
        std::string eventId;
        EventData data;
    };

    // Read at wake-up, or at the first event if someone sends before that.
    const DataTypes& dataTypes() {
        if (!dataTypesRead) {
            eventDataTypes = GetEventDataTypes();
            dataTypesRead = true;
        }
        return eventDataTypes;
    }

    bool CheckEventData(const std::string& eventId, const EventData& data) {
        const auto& types = dataTypes();
        auto it = types.find(eventId);
        if (it == types.end()) {
            engine::log::error("[EventManager] Event Id does not exists in the data types dictionary, eventId: {}",
                               eventId);
            return false;
        }
        const auto& expected = it->second;
        if (data.size() != expected.size()) {
            engine::log::error(
                "[EventManager] Number of data items does not match number of types the event is expecting, eventId: "
                "{}",
                eventId);
            return false;
        }
        for (std::size_t i = 0; i < data.size(); ++i) {
            if (data[i].type() != expected[i]) {
                engine::log::error("[EventManager] Mismatched data type for event, eventId: {}", eventId);
                return false;
            }
        }
        return true;
    }

    DataTypes eventDataTypes;
    bool dataTypesRead = false;
    std::map<std::string, std::vector<EventHandler>> eventHandlers;
    std::vector<EarlyEvent> earlyEvents;
    bool updateLoopStarted = false;
    int dispatchDepth = 0;
};

}  // namespace Quillon
