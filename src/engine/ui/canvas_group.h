// CanvasGroup: group opacity and input control for a subtree. Opacity
// multiplies down the tree; a group that is not interactable makes its
// controls non-interactable; one that blocks raycasts lets its graphics take
// input (when false, pointer input passes through the whole subtree).
#pragma once
#include <nlohmann/json.hpp>

#include "engine/component.h"
#include "engine/object.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void visitFields(FieldVisitor& v) override {
        v.field("alpha", alpha);
        v.field("interactable", interactable);
        v.field("blocksRaycasts", blocksRaycasts);
        v.field("ignoreParentGroups", ignoreParentGroups);
    }
    void describe(nlohmann::json& out) const override {
        out["canvasGroup"] = {{"alpha", alpha}, {"interactable", interactable}, {"blocksRaycasts", blocksRaycasts}};
    }

    // The opacity of an object's subtree, from the opacity above it and the
    // object's own groups (a group that ignores its parents starts again).
    // The renderer and the raycaster walk down the tree with it.
    static float opacityBelow(const Object& o, float above) {
        for (auto* group : o.getComponents<CanvasGroup>())
            above = group->ignoreParentGroups ? group->alpha : above * group->alpha;
        return above;
    }

    // Effective values for an object, from its own and its ancestors' groups.
    static float effectiveAlpha(const Object& o) {
        float a = 1;
        for (const Object* p = &o; p; p = p->parent())
            if (auto* g = p->getComponent<CanvasGroup>()) {
                a *= g->alpha;
                if (g->ignoreParentGroups) break;
            }
        return a;
    }
    static bool effectiveInteractable(const Object& o) {
        for (const Object* p = &o; p; p = p->parent())
            if (auto* g = p->getComponent<CanvasGroup>()) {
                if (!g->interactable) return false;
                if (g->ignoreParentGroups) break;
            }
        return true;
    }
    static bool effectiveBlocksRaycasts(const Object& o) {
        for (const Object* p = &o; p; p = p->parent())
            if (auto* g = p->getComponent<CanvasGroup>()) {
                if (!g->blocksRaycasts) return false;
                if (g->ignoreParentGroups) break;
            }
        return true;
    }
};

}  // namespace engine
