// SingletonComponent<T>: the base of the framework's manager behaviours. The
// first live instance is the one everybody reaches through T::Instance().
//
//   class SaveManager : public Quillon::SingletonComponent<SaveManager> {
//       void awake() override { SingletonComponent::awake(); ... }   // base first
//   };
//   if (SaveManager::Exists()) SaveManager::Instance()->...;
//
// Instance() searches the loaded scenes when nothing live is registered (so a
// manager can be reached before its own awake() ran); Exists() never searches.
// A second instance is reported and keeps running; Instance() stays the first.
#pragma once
#include <string>

#include "engine/behaviour.h"
#include "engine/handle.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "framework/singleton/type_name.h"

namespace Quillon {

template <class T>
class SingletonComponent : public engine::Behaviour {
public:
    // The registered instance; searched for (first active one in the loaded
    // scenes) when none is registered or it is gone. nullptr, with a warning,
    // when the scenes have none.
    static T* Instance() {
        if (T* live = live_instance()) return live;
        T* found = nullptr;
        if (auto* rt = engine::Runtime::currentOrNull()) found = rt->findComponent<T>();
        if (!found) {
            engine::log::warning("[SingletonComponent] Returning null instance for component of type {}.",
                                 detail::typeName<T>());
            return nullptr;
        }
        slot() = found->template ref<T>();
        return found;
    }

    // True when a registered instance is still alive. Never searches.
    static bool Exists() { return live_instance() != nullptr; }

    // Registers this behaviour unless another live one already is.
    bool SetInstance() {
        T* live = live_instance();
        if (live && live != static_cast<T*>(this)) {
            engine::log::warning("[SingletonComponent] Instance already set for type {}", detail::typeName<T>());
            return false;
        }
        slot() = this->template ref<T>();
        return true;
    }

protected:
    // The start-up hook: runs when the behaviour is created. Subclasses that
    // override it call this first.
    void awake() override { SetInstance(); }

private:
    static engine::Ref<T>& slot() {
        static engine::Ref<T> instance;
        return instance;
    }
    static T* live_instance() { return slot().get(); }
};

}  // namespace Quillon
