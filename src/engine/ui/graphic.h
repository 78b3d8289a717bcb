// Graphic: base of everything drawn on the UI canvas (images, raw images,
// generated meshes, text labels, particles). It has a tint colour, an enabled
// switch, and says whether it takes pointer input (raycastTarget); the event
// system hits the topmost active graphic under the pointer that accepts input.
//
// The canvas renderer (canvas_system.h) calls draw() for every enabled graphic
// of every active object under a canvas, in tree order; a graphic emits its
// triangles through the context it is given (ui_draw_context.h).
#pragma once
#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class UiDrawContext;

class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;
    // Takes input while its own colour is fully transparent: an invisible
    // hit area on purpose (a tap catcher, a list's drag area, a button whose
    // picture is a child). A faded-out group still silences it.
    bool seeThroughHitArea = false;

    void visitFields(FieldVisitor& v) override {
        v.field("color", color);
        v.field("raycastTarget", raycastTarget);
        v.field("seeThroughHitArea", seeThroughHitArea);
        v.field("enabled", enabled_);
    }

    // A disabled graphic is neither drawn nor hit.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    // Emits this graphic's triangles; called in tree order by the canvas renderer.
    virtual void draw(UiDrawContext& context) = 0;
    // Whether a screen point (pixels, y down) hits this graphic. The default
    // is the object's rectangle; graphics with holes may refine it. (Masks
    // are the raycaster's business.)
    virtual bool hitTest(Vec2 screenPoint) const;
    // Asks for the geometry to be generated again before the next draw
    // (graphics whose geometry comes from code override it).
    virtual void markDirty() {}

    // Adds "screenRect": the bounding box of the rectangle on screen [x, y, w, h].
    void describe(nlohmann::json& out) const override;

private:
    bool enabled_ = true;
};

}  // namespace engine
