// ComponentRegistry: maps the type names used in scene files to factories.
// Each library registers its components once at start-up, explicitly (static
// libraries drop self-registering objects), e.g.
//
//   void registerCoreComponents(engine::ComponentRegistry& r) {
//       r.add<EkranBoyutuDuzenle>("EkranBoyutuDuzenle");
//   }
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"

namespace engine {

class ComponentRegistry {
public:
    using Factory = std::function<std::shared_ptr<Component>()>;

    template <class T>
    void add(const std::string& name) {
        addFactory(name, [] { return std::make_shared<T>(); });
    }
    void addFactory(const std::string& name, Factory factory);
    bool has(const std::string& name) const { return factories_.count(name) > 0; }
    // A new component of that type with its type name set; nullptr if unknown.
    std::shared_ptr<Component> create(const std::string& name) const;
    std::vector<std::string> names() const;

private:
    std::map<std::string, Factory> factories_;
};

}  // namespace engine
