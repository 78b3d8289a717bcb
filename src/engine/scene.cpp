/*
 * Keeps a scene's objects as one tree under a root object that carries the scene's name. Path
 * lookups are handed to the root, while findAnywhere walks down from the root's children, so it
 * never returns the root itself. Objects built elsewhere come in through adopt, which rewrites
 * parent, scene and child list directly.
 */
#include "engine/scene.h"

#include <unordered_set>

#include "engine/back_key_owner.h"
#include "engine/behaviour.h"
#include "engine/lifecycle.h"

namespace engine {
namespace {

// Depth first, parent before children. An inactive child is skipped with its whole subtree, but
// one with destruction requested only by itself: its children are still searched.
Object* search(const Object& o, std::string_view name, bool includeInactive) {
    for (auto& c : o.children()) {
        if (!includeInactive && !c->activeSelf()) continue;
        if (c->name() == name && !c->destroyRequested()) return c.get();
        if (Object* f = search(*c, name, includeInactive)) return f;
    }
    return nullptr;
}

}  // namespace

Scene::Scene(std::string name) : name_(std::move(name)), root_(std::make_shared<Object>(name_)) {
    root_->setSceneRecursive(this);
}

Scene::~Scene() = default;

void Scene::adopt(std::vector<std::shared_ptr<Object>> tops) {
    // Out of their old parents in one pass per parent: taking them one by one
    // from the front of a child list would cost O(N) each.
    std::unordered_set<const Object*> moving;
    std::unordered_set<Object*> oldParents;
    for (auto& top : tops) {
        moving.insert(top.get());
        if (top->parent_) oldParents.insert(top->parent_);
    }
    for (Object* p : oldParents)
        std::erase_if(p->children_, [&](const std::shared_ptr<Object>& c) { return moving.count(c.get()) > 0; });
    for (auto& top : tops) {
        top->parent_ = root_.get();
        top->setSceneRecursive(this);
        root_->children_.push_back(top);
    }
}

Object& Scene::createObject(std::string name) { return root_->createChild(std::move(name)); }

Object* Scene::findPath(std::string_view path) const { return root_->findPath(path); }

Object* Scene::findAnywhere(std::string_view name, bool includeInactive) const {
    return search(*root_, name, includeInactive);
}

// The cast also yields nullptr when the behaviour does not implement BackKeyOwner.
BackKeyOwner* Scene::backKeyOwner() const { return dynamic_cast<BackKeyOwner*>(backKeyOwner_.get()); }

}  // namespace engine
