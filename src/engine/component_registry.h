// ComponentRegistry: maps the type names used in scene files to factories.
// Each library registers its components once at start-up, explicitly (static
// libraries drop self-registering objects), e.g.
//
//   void registerCoreComponents(engine::ComponentRegistry& r) {
//       r.add<EkranBoyutuDuzenle>("EkranBoyutuDuzenle");
//       r.add<SettingsManager>("SettingsManager")
//           .method("PanelAc", &SettingsManager::PanelAc)      // bindable from scenes
//           .method("PanelKapat", &SettingsManager::PanelKapat);
//       r.add<ScreenManager>("framework.ScreenManager")
//           .method("Show", &ScreenManager::Show);             // takes the call's "argument" text
//   }
//
// A name is registered once: a second registration of a taken name (in any
// build) logs an error naming both classes and throws std::logic_error, so
// start-up stops instead of running scenes with a silently replaced class.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/component.h"

namespace engine {

class ComponentRegistry {
public:
    using Factory = std::function<std::shared_ptr<Component>()>;
    using Method = std::function<void(Component&)>;
    // An operation that takes one text, given by the binding's "argument".
    using TextMethod = std::function<void(Component&, const std::string&)>;

    // Registers the operations of one type that scenes may bind to.
    template <class T>
    class Methods {
    public:
        Methods(ComponentRegistry& r, std::string type) : registry_(r), type_(std::move(type)) {}
        Methods& method(const std::string& name, void (T::*op)()) {
            registry_.addMethod(type_, name, [op](Component& c) { (static_cast<T&>(c).*op)(); });
            return *this;
        }
        Methods& method(const std::string& name, void (T::*op)(const std::string&)) {
            registry_.addTextMethod(type_, name,
                                    [op](Component& c, const std::string& text) { (static_cast<T&>(c).*op)(text); });
            return *this;
        }
    private:
        ComponentRegistry& registry_;
        std::string type_;
    };

    template <class T>
    Methods<T> add(const std::string& name) {
        addFactory(
            name, [] { return std::make_shared<T>(); }, typeid(T));
        return Methods<T>(*this, name);
    }
    // Throws std::logic_error (after logging) when the name is taken; type
    // names the class in that message.
    void addFactory(const std::string& name, Factory factory, const std::type_info& type = typeid(void));
    void addMethod(const std::string& type, const std::string& method, Method call);
    // The operation, or nullptr when the type offers none by that name.
    const Method* findMethod(const std::string& type, const std::string& method) const;
    bool hasMethod(const std::string& type, const std::string& method) const { return findMethod(type, method); }
    void addTextMethod(const std::string& type, const std::string& method, TextMethod call);
    // The operation taking a text, or nullptr when the type offers none by that name.
    const TextMethod* findTextMethod(const std::string& type, const std::string& method) const;
    bool hasTextMethod(const std::string& type, const std::string& method) const {
        return findTextMethod(type, method);
    }
    bool has(const std::string& name) const { return factories_.count(name) > 0; }
    // A new component of that type with its type name set; nullptr if unknown.
    std::shared_ptr<Component> create(const std::string& name) const;
    std::vector<std::string> names() const;

private:
    struct Entry {
        Factory factory;
        const std::type_info* type;
    };
    std::map<std::string, Entry> factories_;
    std::map<std::string, std::map<std::string, Method>> methods_;
    std::map<std::string, std::map<std::string, TextMethod>> textMethods_;
};

}  // namespace engine
