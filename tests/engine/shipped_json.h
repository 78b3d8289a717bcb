// The app's own scene and template files as JSON, for tests that run on what
// ships rather than on a copy of it. A test reads a file, changes the few
// values it needs (a start amount, a colour it compares against) and writes
// the result into its scratch resource folder, which the runtime searches
// first. Every lookup throws when the shipped file lacks the object or the
// component, so a test fails as soon as the real file loses what it relies on.
//
//   auto scene = enginetest::shippedJson("scenes/Main.json");
//   enginetest::componentOf(enginetest::objectAt(scene, "Managers"), "GameManager")["numLevelsBetweenAds"] = 100;
//   writeResource("scenes/Main.json", scene.dump());
#pragma once
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>

namespace enginetest {

// The file at `relative` under the shipped resources ("scenes/Main.json",
// "Templates/Coloring/ColorListItem.json").
inline nlohmann::json shippedJson(const std::string& relative) {
    const std::filesystem::path file = std::filesystem::path(SC_RESOURCES_DIR) / relative;
    std::ifstream in(file);
    if (!in) throw std::runtime_error("no shipped file " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

// The object at a slash path: from a scene's top-level objects, or from a
// template's children (the template's own object is the root, "" or ".").
inline nlohmann::json& objectAt(nlohmann::json& sceneOrTemplate, const std::string& path) {
    nlohmann::json* object = &sceneOrTemplate;
    std::string rest = path == "." ? "" : path;
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string name = rest.substr(0, slash);
        rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
        const char* key = object->contains("objects") ? "objects" : "children";
        nlohmann::json* found = nullptr;
        if (object->contains(key))
            for (auto& child : (*object)[key])
                if (child.value("name", "") == name) found = &child;
        if (!found) throw std::runtime_error("the shipped file has no object " + path);
        object = found;
    }
    return *object;
}

// The first component of the type on an object.
inline nlohmann::json& componentOf(nlohmann::json& object, const std::string& type) {
    if (object.contains("components"))
        for (auto& component : object["components"])
            if (component.value("type", "") == type) return component;
    throw std::runtime_error("the shipped object " + object.value("name", "?") + " has no component " + type);
}

// A scene of the named top-level objects of a shipped scene, in the order given.
inline nlohmann::json shippedObjects(const std::string& scene, std::initializer_list<std::string> names) {
    nlohmann::json whole = shippedJson(scene);
    nlohmann::json out = {{"objects", nlohmann::json::array()}};
    for (const auto& name : names) out["objects"].push_back(objectAt(whole, name));
    return out;
}

}  // namespace enginetest
