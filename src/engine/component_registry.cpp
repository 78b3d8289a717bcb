#include "engine/component_registry.h"

#include <cassert>

namespace engine {

void ComponentRegistry::addFactory(const std::string& name, Factory factory) {
    assert(!factories_.count(name) && "component type registered twice");
    factories_[name] = std::move(factory);
}

void ComponentRegistry::addMethod(const std::string& type, const std::string& method, Method call) {
    methods_[type][method] = std::move(call);
}

const ComponentRegistry::Method* ComponentRegistry::findMethod(const std::string& type, const std::string& method) const {
    auto t = methods_.find(type);
    if (t == methods_.end()) return nullptr;
    auto m = t->second.find(method);
    return m == t->second.end() ? nullptr : &m->second;
}

std::shared_ptr<Component> ComponentRegistry::create(const std::string& name) const {
    auto it = factories_.find(name);
    if (it == factories_.end()) return nullptr;
    auto c = it->second();
    c->typeName_ = name;
    return c;
}

std::vector<std::string> ComponentRegistry::names() const {
    std::vector<std::string> out;
    for (auto& [n, f] : factories_) out.push_back(n);
    return out;
}

}  // namespace engine
