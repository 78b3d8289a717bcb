/*
 * Looks up an operation by component type and name in the current Runtime's registry and calls it.
 * invokeOnComponent() first searches a subtree for the component, then uses the same
 * MethodBinding::invoke() as invokeAll().
 */
#include "engine/method_binding.h"

#include "engine/component.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/runtime.h"

namespace engine {

bool MethodBinding::invoke() const {
    auto c = target.lock();
    // A component that is alive but no longer on an object counts as gone. This fails silently,
    // while an unknown operation is logged.
    if (!c || !c->objectPtr()) return false;
    auto* rt = Runtime::currentOrNull();
    // An empty text still counts as an argument: being set, not its content, selects the lookup.
    if (argument) {
        const ComponentRegistry::TextMethod* m = rt ? rt->registry().findTextMethod(c->typeName(), method) : nullptr;
        if (!m) {
            log::error("bound call: '{}' has no operation '{}' taking a text", c->typeName(), method);
            return false;
        }
        (*m)(*c, *argument);
        return true;
    }
    const ComponentRegistry::Method* m = rt ? rt->registry().findMethod(c->typeName(), method) : nullptr;
    if (!m) {
        log::error("bound call: '{}' has no operation '{}'", c->typeName(), method);
        return false;
    }
    (*m)(*c);
    return true;
}

void invokeAll(const MethodBindings& bindings) {
    // A call may change the list's owner (a scene load, a destroy): work on a copy.
    MethodBindings copy = bindings;
    for (auto& b : copy) b.invoke();
}

namespace {

// Checks a node's own components before its children, and finishes one child's subtree before the
// next.
Component* findByTypeName(const Object& o, std::string_view typeName) {
    for (auto& c : o.components())
        if (c->typeName() == typeName) return c.get();
    for (auto& child : o.children())
        if (Component* c = findByTypeName(*child, typeName)) return c;
    return nullptr;
}

}  // namespace

bool invokeOnComponent(Object& root, std::string_view typeName, const std::string& method) {
    Component* c = findByTypeName(root, typeName);
    if (!c) return false;
    return MethodBinding{c->ref<Component>(), method}.invoke();
}

}  // namespace engine
