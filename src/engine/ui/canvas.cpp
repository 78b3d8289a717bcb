#include "engine/ui/canvas.h"

#include "engine/log.h"
#include "engine/object.h"
#include "engine/runtime.h"

namespace engine {

void Canvas::refresh() {
    if (auto* rt = Runtime::currentOrNull()) refresh(rt->screenSize());
}

namespace {

// The top-level object above (or at) an object: the child of the scene root.
const Object& topLevel(const Object& o) {
    const Object* top = &o;
    while (top->parent() && top->parent()->parent()) top = top->parent();
    return *top;
}

}  // namespace

void Canvas::refresh(Vec2 screenSize) {
    // Only a canvas on a top-level object is a root; one further down is
    // part of the canvas above it.
    if (!objectPtr() || &topLevel(object()) != &object()) return;
    float reference = referenceWidth;
    if (!(reference > 0)) {
        log::warning("canvas '{}': referenceWidth {} is not positive, using {}", object().name(), reference,
                     kDefaultReferenceWidth);
        reference = referenceWidth = kDefaultReferenceWidth;
    }
    screen_ = screenSize;
    scale_ = screenSize.x > 0 ? screenSize.x / reference : 1.f;
    size_ = screenSize / scale_;
    object().setRootRect({-size_.x / 2, -size_.y / 2, size_.x, size_.y}, canvasToScreen());
}

Mat2D Canvas::canvasToScreen() const { return {scale_, 0, 0, -scale_, screen_.x / 2, screen_.y / 2}; }

Canvas* Canvas::of(const Object& object) { return topLevel(object).getComponent<Canvas>(); }

float Canvas::scaleOf(const Object& object) {
    const Canvas* c = of(object);
    return c ? c->scaleFactor() : 1.f;
}

}  // namespace engine
