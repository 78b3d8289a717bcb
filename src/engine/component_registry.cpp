#include "engine/component_registry.h"

#include <cassert>

namespace engine {

void ComponentRegistry::addFactory(const std::string& name, Factory factory) {
    assert(!factories_.count(name) && "component type registered twice");
    factories_[name] = std::move(factory);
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
