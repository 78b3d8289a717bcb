// SceneLoader: builds objects from scene and template descriptions.
//
// Scene file (resources/scenes/NAME.json):
//   { "objects": [ OBJECT, ... ] }
// OBJECT:
//   { "name": "Panel", "active": true,
//     "rect": { "anchorMin": [0,0], "anchorMax": [1,1], "pivot": [0.5,0.5],
//               "anchoredPosition": [0,0], "sizeDelta": [0,0], "scale": [1,1], "rotation": 0,
//               "stretch": true },
//     "components": [ { "type": "Image", "color": "#ff8800", "texture": "UI/Logo" } ],
//     "children": [ OBJECT, ... ] }
// or an instance of a template, with overrides ("set" keys name a component
// type of the instance root, or "Child/Path/Type" one below it):
//   { "template": "Templates/Button", "name": "Play", "rect": {...},
//     "set": { "Button": { "interactable": false } }, "children": [ ... ] }
//
// Field values: numbers, booleans, texts, [x, y], colours ("#rrggbb",
// "#rrggbbaa" or [r, g, b, a]), lists, object references {"ref": "Top/Child"}
// (from the scene's top level; inside a template, from the template's root,
// "." being the root itself), component references {"ref": "...",
// "component": "Type"} (the component name may be left out), templates
// {"template": "Templates/X"} or {"inline": OBJECT}, and records (plain
// structs with their own fields, see fields.h) as objects of their fields,
// alone or in lists.
//
// Objects are built detached and attached at the end, so no behaviour wakes
// before every reference of the scene is bound.
#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/object.h"

namespace engine {

class ComponentRegistry;
class Resources;

class SceneLoader {
public:
    SceneLoader(const ComponentRegistry& registry, Resources& resources) : registry_(registry), resources_(resources) {}

    // Builds the objects of a scene description under a detached holder
    // object (its children are the scene's top-level objects). nullptr with
    // an error naming the source, object and field on bad data.
    std::shared_ptr<Object> buildScene(const nlohmann::json& scene, const std::string& source, std::string& error);

    // Builds one object (template or inline description), detached.
    std::shared_ptr<Object> buildObject(const nlohmann::json& description, const std::string& source,
                                        std::string& error);

private:
    const ComponentRegistry& registry_;
    Resources& resources_;
};

}  // namespace engine
