/*
 * Holds the tables that connect names in scenes to code: factories by type name, and operations by
 * type and method name. create builds a component and stamps it with its registered name, while
 * the find functions return a pointer into the tables or null.
 */
#include "engine/component_registry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/log.h"

namespace engine {
namespace {

std::string className(const std::type_info& type) {
    // void is the default type of addFactory, meaning the caller gave no class.
    if (type == typeid(void)) return "an unnamed factory";
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // __cxa_demangle allocates with malloc, so the buffer is released with free; null is fine
    // here.
    std::free(demangled);
    return name;
}

}  // namespace

void ComponentRegistry::addFactory(const std::string& name, Factory factory, const std::type_info& type) {
    // try_emplace leaves a taken entry untouched, so it still names the first class for the
    // message.
    auto [it, inserted] = factories_.try_emplace(name, Entry{std::move(factory), &type});
    if (!inserted) {
        std::string message = "component name '" + name + "' registered twice: by " + className(*it->second.type) +
                              " and again by " + className(type);
        log::error("{}", message);
        throw std::logic_error(message);
    }
}

void ComponentRegistry::addMethod(const std::string& type, const std::string& method, Method call) {
    // Unlike a factory, a method registered again silently replaces the earlier one.
    methods_[type][method] = std::move(call);
}

const ComponentRegistry::Method* ComponentRegistry::findMethod(const std::string& type,
                                                               const std::string& method) const {
    auto t = methods_.find(type);
    if (t == methods_.end()) return nullptr;
    auto m = t->second.find(method);
    // Map nodes do not move, so the pointer survives later additions.
    return m == t->second.end() ? nullptr : &m->second;
}

void ComponentRegistry::addTextMethod(const std::string& type, const std::string& method, TextMethod call) {
    // A separate table, so one name may exist both with and without a text argument.
    textMethods_[type][method] = std::move(call);
}

const ComponentRegistry::TextMethod* ComponentRegistry::findTextMethod(const std::string& type,
                                                                       const std::string& method) const {
    auto t = textMethods_.find(type);
    if (t == textMethods_.end()) return nullptr;
    auto m = t->second.find(method);
    return m == t->second.end() ? nullptr : &m->second;
}

std::shared_ptr<Component> ComponentRegistry::create(const std::string& name) const {
    auto it = factories_.find(name);
    if (it == factories_.end()) return nullptr;
    auto c = it->second.factory();
    // Set after construction, so a component's constructor still sees an empty type name.
    c->typeName_ = name;
    return c;
}

std::vector<std::string> ComponentRegistry::names() const {
    std::vector<std::string> out;
    // The map is ordered, so the names come out sorted.
    for (auto& [n, e] : factories_) out.push_back(n);
    return out;
}

}  // namespace engine
