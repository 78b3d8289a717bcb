// Scene: a named tree of objects loaded from a scene file. Its top-level
// objects are the children of a hidden root that is always active.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"

namespace engine {

class BackKeyOwner;
class Behaviour;

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Object& root() { return *root_; }
    const Object& root() const { return *root_; }
    // Takes built objects as top-level objects without running any
    // lifecycle; the caller wakes them with Lifecycle::refresh(root()).
    void adopt(std::vector<std::shared_ptr<Object>> tops);
    // A new top-level object.
    Object& createObject(std::string name);
    // "Name" or "Top/Child/Grandchild" from the top level.
    Object* findPath(std::string_view path) const;
    // First object with the name anywhere in the scene, in tree order.
    Object* findAnywhere(std::string_view name, bool includeInactive) const;

    // The behaviour that handles the back key here (back_key_owner.h),
    // settled when the scene loads; nullptr when there is none or it is gone.
    BackKeyOwner* backKeyOwner() const;
    const Ref<Behaviour>& backKeyOwnerBehaviour() const { return backKeyOwner_; }
    void setBackKeyOwner(Ref<Behaviour> owner) { backKeyOwner_ = std::move(owner); }

private:
    std::string name_;
    std::shared_ptr<Object> root_;
    Ref<Behaviour> backKeyOwner_;
};

}  // namespace engine
