#include "framework/singleton/instance_registry.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/scene.h"

namespace Quillon::detail {
namespace {

// Position of the object in the loaded scenes: the scene's place in the
// runtime's list, then the sibling index of each object from the top down.
// Comparing two positions element by element gives tree order.
std::vector<int> scenePosition(const engine::Object& object, const std::vector<engine::Scene*>& scenes) {
    std::vector<int> path;
    const engine::Object* root = &object.scene()->root();
    for (const engine::Object* o = &object; o && o != root; o = o->parent()) path.push_back(o->siblingIndex());
    const auto scene = std::find(scenes.begin(), scenes.end(), object.scene());
    path.push_back(static_cast<int>(scene - scenes.begin()));
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

bool isGone(const engine::Behaviour* instance) {
    if (!instance || instance->destroyed()) return true;
    const engine::Object* object = instance->objectPtr();
    return !object || object->destroyRequested();
}

bool isReachable(const engine::Behaviour& instance) {
    if (isGone(&instance)) return false;
    const engine::Object& object = instance.object();
    const auto* rt = engine::Runtime::currentOrNull();
    if (!rt || !object.scene() || !object.activeInHierarchy()) return false;
    // Not a scene that a load has built but not yet put in place of the current one.
    const std::vector<engine::Scene*> scenes = rt->scenes();
    return std::find(scenes.begin(), scenes.end(), object.scene()) != scenes.end();
}

bool comesFirstInScenes(const engine::Behaviour& a, const engine::Behaviour& b) {
    if (&a.object() == &b.object()) {
        // Two on one object: in the order of its components.
        for (const auto& c : a.object().components()) {
            if (c.get() == &a) return true;
            if (c.get() == &b) return false;
        }
        return false;
    }
    const std::vector<engine::Scene*> scenes = engine::Runtime::current().scenes();
    return scenePosition(a.object(), scenes) < scenePosition(b.object(), scenes);
}

}  // namespace Quillon::detail
