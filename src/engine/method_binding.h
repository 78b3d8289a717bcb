// MethodBinding: a call of a named operation on a component, wired in a scene
// file the way a button's click or an arrow's press is bound to a behaviour:
//
//   "onClick": [ { "ref": "Managers/Settings", "component": "SettingsManager", "method": "PanelAc" } ]
//
// A call may pass one text to an operation that takes one:
//
//   "onClick": [ { "ref": "Managers", "component": "framework.ScreenManager", "method": "Show", "argument": "game" } ]
//
// The operations a component type offers for binding are registered with it
// (ComponentRegistry::add<T>(name).method("PanelAc", &T::PanelAc)); a call
// with an argument binds only to an operation that takes a text.
//
// Code that must not know a component's type (a core behaviour closing a
// popup of another subsystem) calls it the same way, by registered names:
//
//   engine::invokeOnComponent(*manager, "OyunaGecPopUp", "PanelKapat");
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/handle.h"

namespace engine {

class Component;
class Object;

struct MethodBinding {
    Ref<Component> target;
    std::string method;
    std::optional<std::string> argument = std::nullopt;  // set: the operation takes this text
    // Calls the operation; false when the target is gone or has no such operation.
    bool invoke() const;
};

using MethodBindings = std::vector<MethodBinding>;

// Calls every binding in order (a target destroyed meanwhile is skipped).
void invokeAll(const MethodBindings& bindings);

// Calls `method` on the first component registered as `typeName` on `root` or
// below it (inactive objects included, depth first); false when there is none.
bool invokeOnComponent(Object& root, std::string_view typeName, const std::string& method);

}  // namespace engine
