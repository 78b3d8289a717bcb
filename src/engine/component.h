// Component: a piece of data or behaviour attached to an Object. Behaviours
// (behaviour.h) are components with a lifecycle; graphics, layout and
// controls are components too.
#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/fields.h"

namespace engine {

class Object;

class Component : public std::enable_shared_from_this<Component> {
public:
    virtual ~Component() = default;

    Object& object() const { return *object_; }
    Object* objectPtr() const { return object_; }
    // The type name under which the component is registered ("" if unregistered).
    const std::string& typeName() const { return typeName_; }

    // Values a scene file may set; see fields.h.
    virtual void visitFields(FieldVisitor&) {}
    // Extra facts for the automation dump (a text label adds its text).
    virtual void describe(nlohmann::json&) const {}

    // Lifecycle hooks; Behaviour gives them meaning. Components that are not
    // behaviours still hear about being attached and detached.
    virtual bool isBehaviour() const { return false; }
    virtual void onAttached() {}
    virtual void onDetached() {}

    template <class T>
    Ref<T> ref() {
        return Ref<T>(std::dynamic_pointer_cast<T>(shared_from_this()));
    }

private:
    friend class Object;
    friend class ComponentRegistry;
    Object* object_ = nullptr;
    std::string typeName_;
};

}  // namespace engine
