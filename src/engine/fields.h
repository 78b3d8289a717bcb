// FieldVisitor: how a component exposes the values a scene file gives it.
// A component lists its fields once, in visitFields(); the scene loader (and
// anything else that needs to read or write them) visits them by name.
//
//   void visitFields(engine::FieldVisitor& v) override {
//       v.field("secim", secim);
//       v.field("ustekiAlan", ustekiAlan);   // Ref<Object>
//   }
//
// A plain record (not a component) with its own visitFields() is given as a
// JSON object, alone or in a list of them:
//
//   struct SoundInfo { std::string id; float clipVolume = 1;
//                      void visitFields(engine::FieldVisitor& v) { v.field("id", id); ... } };
//   v.record("settings", settings);        // "settings": { "id": ... }
//   v.records("soundInfos", soundInfos);   // "soundInfos": [ { ... }, { ... } ]
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/input_limits.h"
#include "engine/math.h"
#include "engine/method_binding.h"

namespace engine {

class Object;
class Component;
struct ObjectTemplate;

// A reference to a component of a given type, bound by the scene loader from
// an object path (optionally naming the component type).
class ComponentRefBase {
public:
    virtual ~ComponentRefBase() = default;
    virtual bool accepts(Component* c) const = 0;
    virtual void assign(const std::shared_ptr<Component>& c) = 0;
    virtual Component* target() const = 0;
};

template <class T>
class ComponentRef : public ComponentRefBase, public Ref<T> {
public:
    using Ref<T>::Ref;
    ComponentRef() = default;
    ComponentRef(const Ref<T>& r) : Ref<T>(r) {}
    bool accepts(Component* c) const override { return dynamic_cast<T*>(c) != nullptr; }
    void assign(const std::shared_ptr<Component>& c) override {
        static_cast<Ref<T>&>(*this) = Ref<T>(std::dynamic_pointer_cast<T>(c));
    }
    Component* target() const override { return Ref<T>::get(); }
};

// A template (prefab) given to a behaviour in its scene; instantiate it with
// engine::instantiate().
using TemplateRef = std::shared_ptr<const ObjectTemplate>;

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual void field(const char* name, bool& v) = 0;
    virtual void field(const char* name, int& v) = 0;
    // A whole number with an upper limit from input_limits.h: the scene loader
    // refuses a larger value with an error naming the limit; other visitors
    // see a plain int (kept within the limit).
    virtual void field(const char* name, int& v, const limits::InputLimit& max) {
        field(name, v);
        if (v > max.value) v = static_cast<int>(max.value);
    }
    virtual void field(const char* name, float& v) = 0;
    virtual void field(const char* name, std::string& v) = 0;
    virtual void field(const char* name, Vec2& v) = 0;
    virtual void field(const char* name, Color& v) = 0;
    virtual void field(const char* name, std::vector<int>& v) = 0;
    virtual void field(const char* name, std::vector<float>& v) = 0;
    virtual void field(const char* name, std::vector<std::string>& v) = 0;
    virtual void field(const char* name, Ref<Object>& v) = 0;
    virtual void field(const char* name, std::vector<Ref<Object>>& v) = 0;
    virtual void field(const char* name, ComponentRefBase& v) = 0;
    virtual void field(const char* name, TemplateRef& v) = 0;
    // Operations to call (a button's click, a trigger's press); see method_binding.h.
    virtual void field(const char*, MethodBindings&) {}

    // A record's own fields, read from a nested object.
    template <class R>
    void record(const char* name, R& value) {
        recordField(name, [&](FieldVisitor& inner) { value.visitFields(inner); });
    }
    // A list of records: the visitor sizes the list, then visits each element.
    template <class R>
    void records(const char* name, std::vector<R>& list) {
        recordListField(
            name, [&](std::size_t n) { list.resize(n); },
            [&](std::size_t i, FieldVisitor& inner) { list[i].visitFields(inner); }, list.size());
    }

    // Lists of component references: the visitor grows the list, then binds each.
    template <class T>
    void field(const char* name, std::vector<ComponentRef<T>>& list) {
        listField(
            name, [&](std::size_t n) { list.resize(n); }, [&](std::size_t i) -> ComponentRefBase& { return list[i]; },
            list.size());
    }

protected:
    virtual void listField(const char* name, const std::function<void(std::size_t)>& resize,
                           const std::function<ComponentRefBase&(std::size_t)>& at, std::size_t size) = 0;
    // Visitors that do not deal in records (none besides the scene loader does) skip them.
    virtual void recordField(const char*, const std::function<void(FieldVisitor&)>&) {}
    virtual void recordListField(const char*, const std::function<void(std::size_t)>&,
                                 const std::function<void(std::size_t, FieldVisitor&)>&, std::size_t) {}
};

}  // namespace engine
