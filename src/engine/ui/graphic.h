// Graphic: base of everything drawn on the UI canvas (images, raw images,
// generated meshes, text labels, particles). It has a tint colour and says
// whether it takes pointer input (raycastTarget); the event system hits the
// topmost active graphic under the pointer that accepts input.
#pragma once
#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class UiDrawContext;

class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    void visitFields(FieldVisitor& v) override {
        v.field("color", color);
        v.field("raycastTarget", raycastTarget);
    }

    // Emits this graphic's triangles; called in tree order by the canvas renderer.
    virtual void draw(UiDrawContext& context) = 0;
    // Whether a screen point (pixels, y down) hits this graphic. The default
    // is the object's rectangle; graphics with holes may refine it.
    virtual bool hitTest(Vec2 screenPoint) const;
};

}  // namespace engine
