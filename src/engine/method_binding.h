// MethodBinding: a call of a named operation on a component, wired in a scene
// file the way a button's click or an arrow's press is bound to a behaviour:
//
//   "onClick": [ { "ref": "Managers/Settings", "component": "SettingsManager", "method": "PanelAc" } ]
//
// The operations a component type offers for binding are registered with it
// (ComponentRegistry::add<T>(name).method("PanelAc", &T::PanelAc)).
#pragma once
#include <string>
#include <vector>

#include "engine/handle.h"

namespace engine {

class Component;

struct MethodBinding {
    Ref<Component> target;
    std::string method;
    // Calls the operation; false when the target is gone or has no such operation.
    bool invoke() const;
};

using MethodBindings = std::vector<MethodBinding>;

// Calls every binding in order (a target destroyed meanwhile is skipped).
void invokeAll(const MethodBindings& bindings);

}  // namespace engine
