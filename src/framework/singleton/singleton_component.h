// SingletonComponent<T>: the base of the framework's manager behaviours. The
// first live instance is the one everybody reaches through T::Instance().
//
//   class SaveManager : public Quillon::SingletonComponent<SaveManager> {
//       void awake() override { SingletonComponent::awake(); ... }   // base first
//   };
//   if (SaveManager::Exists()) SaveManager::Instance()->...;
//
// Every instance is known from the moment it is attached to an object (see
// instance_registry.h), so a manager can be reached before its own awake()
// ran without searching the scenes: when nothing live is registered,
// Instance() registers the first instance on an active object of the loaded
// scenes. Exists() only looks at the registered one. A second instance is
// reported and keeps running; Instance() stays the first. An instance whose
// object is being destroyed, or whose teardown has run, is never returned.
// Subclasses that override onAttached or onDetached call the base form.
#pragma once
#include <string>

#include "engine/behaviour.h"
#include "engine/log.h"
#include "framework/singleton/instance_registry.h"
#include "framework/singleton/type_name.h"

namespace Quillon {

template <class T>
class SingletonComponent : public engine::Behaviour {
public:
    // The registered instance; else the first instance on an active object of
    // the loaded scenes, which is then registered. nullptr, with a warning,
    // when there is none.
    static T* Instance() {
        if (T* live = instances().registered()) return live;
        T* found = instances().firstReachable();
        if (!found) {
            engine::log::warning("[SingletonComponent] Returning null instance for component of type {}.",
                                 detail::typeName<T>());
            return nullptr;
        }
        instances().setRegistered(*found);
        return found;
    }

    // True when a registered instance is still alive. Never looks for one.
    static bool Exists() { return instances().registered() != nullptr; }

    // Registers this behaviour unless another live one already is.
    bool SetInstance() {
        T* live = instances().registered();
        if (live && live != static_cast<T*>(this)) {
            engine::log::warning("[SingletonComponent] Instance already set for type {}", detail::typeName<T>());
            return false;
        }
        instances().setRegistered(static_cast<T&>(*this));
        return true;
    }

    void onAttached() override { instances().join(static_cast<T&>(*this)); }
    void onDetached() override { instances().leave(static_cast<T&>(*this)); }

protected:
    // The start-up hook: runs when the behaviour is created. Subclasses that
    // override it call this first.
    void awake() override { SetInstance(); }

private:
    static InstanceRegistry<T>& instances() {
        static InstanceRegistry<T> registry;
        return registry;
    }
};

}  // namespace Quillon
