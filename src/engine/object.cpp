/*
 * Maintains the scene tree: parents own their children through shared pointers, children point
 * back with raw ones, and a subtree's scene_ is rewritten whenever it moves. Activation and parent
 * changes update these fields first and then call Lifecycle::refresh(), so hooks see the new
 * state. Geometry functions recurse through the parents until a root rectangle or the top of the
 * tree supplies the base.
 */
#include "engine/object.h"

#include <algorithm>

#include "engine/behaviour.h"
#include "engine/lifecycle.h"
#include "engine/runtime.h"
#include "engine/scene.h"

namespace engine {
namespace {

bool isSceneRoot(const Object* o) { return o && o->scene() && &o->scene()->root() == o; }

}  // namespace

Object::Object(std::string name) : name_(std::move(name)) {}

Object::~Object() {
    // A component still held elsewhere then sees a null object instead of a dangling pointer.
    for (auto& c : components_) c->object_ = nullptr;
}

bool Object::activeInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void Object::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Lifecycle::refresh(*this);
}

Object& Object::createChild(std::string name) {
    auto child = std::make_shared<Object>(std::move(name));
    child->parent_ = this;
    child->setSceneRecursive(scene_);
    children_.push_back(child);
    return *child;
}

void Object::setParent(Object& newParent) {
    // Moving an object under itself or its own descendant would form a cycle that the upward walks
    // never leave. Naming the current parent again keeps the sibling position.
    if (&newParent == parent_ || &newParent == this || newParent.isDescendantOf(*this)) return;
    // The old parent's list may hold the only other owner, so this pointer keeps the object alive
    // between erase and push_back.
    std::shared_ptr<Object> self = shared_from_this();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), self), sib.end());
    }
    parent_ = &newParent;
    newParent.children_.push_back(self);
    setSceneRecursive(newParent.scene_);
    Lifecycle::refresh(*this);
}

// The result may be the only owner left; dropping it destroys the subtree.
std::shared_ptr<Object> Object::detach() {
    std::shared_ptr<Object> self = shared_from_this();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), self), sib.end());
    }
    parent_ = nullptr;
    setSceneRecursive(nullptr);
    return self;
}

void Object::setSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->setSceneRecursive(scene);
}

int Object::siblingIndex() const {
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    for (std::size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Object::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    int current = siblingIndex();
    // The target is the index in the finished list. Moving A in [A, B, C, D] to 2 first leaves [B,
    // C, D], then inserts at 2 to give [B, C, A, D].
    int target = std::clamp(index, 0, static_cast<int>(sib.size()) - 1);
    if (target == current) return;
    auto self = sib[current];
    sib.erase(sib.begin() + current);
    sib.insert(sib.begin() + target, self);
}

Object* Object::findChild(std::string_view name) const {
    // Children queued for destruction are passed over, so a new child with the same name is found
    // instead.
    for (auto& c : children_)
        if (c->name_ == name && !c->destroyRequested_) return c.get();
    return nullptr;
}

Object* Object::findPath(std::string_view path) const {
    const Object* o = this;
    // Each pass consumes one name: "A/B" finds A, then B below it. An empty path returns this
    // object, and a missing name ends the walk with null.
    while (o && !path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        o = o->findChild(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Object*>(o);
}

Object* Object::findDescendant(std::string_view name) const {
    for (auto& c : children_) {
        // A match deep under an early child wins over a direct child that comes later.
        if (c->name_ == name) return c.get();
        if (Object* f = c->findDescendant(name)) return f;
    }
    return nullptr;
}

std::string Object::path() const {
    std::vector<const Object*> chain;
    // The chain is collected upwards and joined in reverse. The scene root is left out, so its own
    // path is empty.
    for (const Object* o = this; o && !isSceneRoot(o); o = o->parent_) chain.push_back(o);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!out.empty()) out += '/';
        out += (*it)->name_;
    }
    return out;
}

bool Object::isDescendantOf(const Object& other) const {
    for (const Object* o = parent_; o; o = o->parent_)
        if (o == &other) return true;
    return false;
}

Component* Object::attach(std::shared_ptr<Component> component) {
    Component* raw = component.get();
    // The back pointer must be set before onAttached() and the refresh, whose hooks may use the
    // object.
    raw->object_ = this;
    components_.push_back(std::move(component));
    raw->onAttached();
    if (raw->isBehaviour()) Lifecycle::refresh(static_cast<Behaviour&>(*raw));
    return raw;
}

void Object::removeComponent(Component* component) {
    auto it = std::find_if(components_.begin(), components_.end(), [&](auto& c) { return c.get() == component; });
    if (it == components_.end()) return;
    // Holds the component through its hooks and the erase; object_ stays set until the end so the
    // hooks can still reach their object.
    std::shared_ptr<Component> keep = *it;
    Lifecycle::teardown(*keep);
    keep->onDetached();
    components_.erase(std::find(components_.begin(), components_.end(), keep));
    keep->object_ = nullptr;
}

Rect Object::localRect() const {
    // A rectangle from setRootRect() takes precedence. Otherwise the scene root fills the screen,
    // a parentless object is laid out against the screen, and others against their parent. Without
    // a Runtime the screen size is zero.
    if (hasRootRect_) return rootRect_;
    if (isSceneRoot(this) || !parent_) {
        Vec2 screen = Runtime::currentOrNull() ? Runtime::current().screenSize() : Vec2{0, 0};
        if (isSceneRoot(this)) return {0, 0, screen.x, screen.y};
        return rect_.localRect(screen);
    }
    return rect_.localRect(parent_->localRect().size());
}

Rect Object::parentRect() const {
    if (!parent_) {
        Vec2 screen = Runtime::currentOrNull() ? Runtime::current().screenSize() : Vec2{0, 0};
        return {0, 0, screen.x, screen.y};
    }
    return parent_->localRect();
}

Mat2D Object::localToScreen() const {
    if (hasRootRect_) return rootToScreen_;
    if (isSceneRoot(this) || !parent_) {
        // Screen pixels with y up, flipped to the screen's y down.
        float h = Runtime::currentOrNull() ? Runtime::current().screenSize().y : 0.f;
        // Maps y to h - y: on a screen 1080 high, local 0 becomes 1080 and local 1080 becomes 0.
        Mat2D flip{1, 0, 0, -1, 0, h};
        if (isSceneRoot(this)) return flip;
        return flip * rect_.localToParent(parentRect());
    }
    // The right-hand matrix applies first: own space to the parent's, then the parent's to the
    // screen.
    return parent_->localToScreen() * rect_.localToParent(parent_->localRect());
}

bool Object::screenToLocal(Vec2 screen, Vec2& local) const {
    Mat2D m = localToScreen();
    // Zero scale on one axis, for example, flattens the space. Mat2D::inverse() would return the
    // identity here, so the call fails and leaves local untouched.
    if (m.determinant() == 0) return false;
    local = m.inverse().apply(screen);
    return true;
}

void Object::setRootRect(const Rect& rect, const Mat2D& toScreen) {
    // With this flag set, localRect() and localToScreen() stop at this object, also when called
    // from its descendants.
    hasRootRect_ = true;
    rootRect_ = rect;
    rootToScreen_ = toScreen;
}

}  // namespace engine
