// The bare class name of a type (no namespace), as the framework's messages
// name types: "SaveManager", not "Quillon::SaveManager".
#pragma once
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace Quillon::detail {

inline std::string bareTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Drop template arguments, then every namespace qualifier.
    if (auto angle = name.find('<'); angle != std::string::npos) name.erase(angle);
    if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

template <class T>
const std::string& typeName() {
    static const std::string name = bareTypeName(typeid(T));
    return name;
}

}  // namespace Quillon::detail
