// ObjectTemplate: a reusable object description (a prefab) loaded from a
// template file by resource path, or given inline in a scene. Instantiate it
// with SceneLoader::instantiate() or Runtime::instantiate().
#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets.h"

namespace engine {

struct ObjectTemplate : Asset {
    nlohmann::json description;  // one object entry, as in a scene file
    std::string source;          // file or scene it came from, for error messages

    static std::vector<std::string> extensions() { return {".json"}; }
    static std::shared_ptr<ObjectTemplate> decode(std::vector<std::uint8_t> bytes, std::string& error);
};

}  // namespace engine
