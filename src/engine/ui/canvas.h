// Canvas: the root of a UI tree, on a top-level object. It scales to the
// screen's width: with reference width R the scale is s = screenWidth / R,
// and the canvas is (screenWidth / s) x (screenHeight / s) canvas units, so a
// 1080-unit-wide layout fills any screen's width.
//
// The canvas object's own local space has its origin at the centre of the
// screen, x right and y up, in canvas units; its rectangle spans
// (-w/2, -h/2) .. (w/2, h/2). Every object below it maps to the screen through
// it ("the canvas camera"): Object::localToScreen and screenToLocal go via
// the root rectangle the canvas sets, refreshed each frame by the canvas
// renderer (canvas_system.h).
//
// Canvases draw in ascending sortOrder, then in tree order. A Canvas below
// the top level does nothing: its subtree belongs to the canvas above.
//
//   { "name": "Canvas", "components": [ { "type": "Canvas", "sortOrder": 1 } ], "children": [ ... ] }
#pragma once
#include "engine/behaviour.h"
#include "engine/math.h"

namespace engine {

class Canvas : public Behaviour {
public:
    static constexpr float kDefaultReferenceWidth = 1080;

    float referenceWidth = kDefaultReferenceWidth;
    int sortOrder = 0;

    void visitFields(FieldVisitor& v) override {
        v.field("referenceWidth", referenceWidth);
        v.field("sortOrder", sortOrder);
    }

    void awake() override { refresh(); }
    void onEnable() override { refresh(); }

    // Sets the root rectangle and canvas-to-screen mapping for the current
    // screen size (or the one given).
    void refresh();
    void refresh(Vec2 screenSize);

    // Screen pixels per canvas unit, as of the last refresh.
    float scaleFactor() const { return scale_; }
    // Size of the canvas in canvas units.
    Vec2 size() const { return size_; }
    // Canvas space (the canvas object's local space) to screen pixels (y down) and back.
    Mat2D canvasToScreen() const;
    Vec2 screenToCanvas(Vec2 screen) const { return canvasToScreen().inverse().apply(screen); }

    // The canvas an object is drawn by (nullptr when none), and its scale (1 when none).
    static Canvas* of(const Object& object);
    static float scaleOf(const Object& object);

private:
    float scale_ = 1;
    Vec2 size_;
    Vec2 screen_;
};

}  // namespace engine
