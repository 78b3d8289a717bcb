// Reading the app's automation dumps in end-to-end tests: objects by their
// path in the scene tree and whether they are active.
#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace e2e {

// The dumped object at that path ("Canvas/TopBar/KarakterAdi"), or nullptr.
inline const nlohmann::json* object(const nlohmann::json& dump, const std::string& path) {
    for (auto& o : dump["objects"])
        if (o["path"] == path) return &o;
    return nullptr;
}

// Whether the object is there and active in the hierarchy.
inline bool active(const nlohmann::json& dump, const std::string& path) {
    auto* o = object(dump, path);
    return o && (*o)["active"].get<bool>();
}

}  // namespace e2e
