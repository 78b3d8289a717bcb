// Object: a node of the scene tree. It has a name, an active flag, a parent,
// ordered children, a RectTransform and components.
//
//   auto& panel = parent.createChild("Panel");
//   auto* text = panel.addComponent<Text>();
//   Object* found = root.findPath("Panel/Title");
//   runtime.destroy(panel);        // gone at the end of the frame
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/instance_counter.h"
#include "engine/rect_transform.h"

namespace engine {

class Scene;
class Behaviour;

class Object : public std::enable_shared_from_this<Object> {
public:
    explicit Object(std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Active flags: own flag, and own flag together with every ancestor's.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // Switching on or off runs the enable/disable lifecycle of every behaviour
    // whose effective state changes (see lifecycle.h).
    void setActive(bool active);

    // Tree.
    Object* parent() const { return parent_; }
    const std::vector<std::shared_ptr<Object>>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    Object* child(std::size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    Object& createChild(std::string name);
    // Moves this object under newParent (at the end). Activation state follows the new parent.
    void setParent(Object& newParent);
    // Takes the object out of its tree (it keeps its subtree); the caller
    // holds the returned pointer. No lifecycle runs: used while building.
    std::shared_ptr<Object> detach();
    int siblingIndex() const;
    // Like the usual SetSiblingIndex: clamped to the valid range, so a large
    // value moves the object to the end.
    void setSiblingIndex(int index);
    void setAsLastSibling() { setSiblingIndex(1 << 30); }
    void setAsFirstSibling() { setSiblingIndex(0); }
    // Child by name; "A/B/C" walks down the tree.
    Object* findChild(std::string_view name) const;
    Object* findPath(std::string_view path) const;
    // Depth-first search of the subtree (self excluded) for a name.
    Object* findDescendant(std::string_view name) const;
    // Slash-joined names from the scene root.
    std::string path() const;
    bool isDescendantOf(const Object& other) const;

    // Components.
    template <class T, class... Args>
    T* addComponent(Args&&... args) {
        auto c = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    Component* attach(std::shared_ptr<Component> component);
    // Removes the component now, running its disable/destroy lifecycle.
    void removeComponent(Component* component);
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (auto* t = getComponent<T>()) return t;
        for (auto& ch : children_) {
            if (!includeInactive && !ch->activeSelf()) continue;
            if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    void collectComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        for (auto* t : getComponents<T>()) out.push_back(t);
        for (auto& ch : children_)
            if (includeInactive || ch->activeSelf()) ch->collectComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* getComponentInParent() const {
        for (const Object* o = this; o; o = o->parent_)
            if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }

    RectTransform& rect() { return rect_; }
    const RectTransform& rect() const { return rect_; }
    // The parent's local rectangle (a canvas root's is set by its canvas each frame).
    Rect parentRect() const;
    // Own rectangle in own local space.
    Rect localRect() const;
    // Size of the own rectangle in canvas units.
    Vec2 size() const { return localRect().size(); }
    // Maps own local space to screen pixels (y down), through every ancestor.
    Mat2D localToScreen() const;
    // Screen pixel to own local space; false when the transform is degenerate.
    bool screenToLocal(Vec2 screen, Vec2& local) const;
    // Root rectangles (canvas roots) set their own local rect and screen mapping.
    void setRootRect(const Rect& rect, const Mat2D& toScreen);
    bool hasRootRect() const { return hasRootRect_; }

    Scene* scene() const { return scene_; }
    bool destroyRequested() const { return destroyRequested_; }

    Ref<Object> ref() { return Ref<Object>(shared_from_this()); }

private:
    friend class Scene;
    friend class Lifecycle;
    friend class Runtime;
    void setSceneRecursive(Scene* scene);

    std::string name_;
    bool activeSelf_ = true;
    Object* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::shared_ptr<Object>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    RectTransform rect_;
    InstanceCounter<Object> counted_;
    bool hasRootRect_ = false;
    Rect rootRect_;
    Mat2D rootToScreen_;
    bool destroyRequested_ = false;
};

// Switches a referenced object on or off; nothing once it is gone (an optional
// badge or marker a scene may leave out).
inline void setActive(const Ref<Object>& object, bool active) {
    if (Object* o = object.get()) o->setActive(active);
}

}  // namespace engine
