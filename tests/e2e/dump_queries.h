// Looking things up in the app's automation dump: an object by its path from
// the scene's top level, whether it is active, and the text of its label.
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

// "<none>" when the object is missing or has no label.
inline std::string textOf(const nlohmann::json& dump, const std::string& path) {
    auto* o = object(dump, path);
    return o && o->contains("text") ? (*o)["text"].get<std::string>() : std::string("<none>");
}

}  // namespace e2e
