#include "engine/ui/canvas.h"

#include "engine/log.h"
#include "engine/object.h"
#include "engine/runtime.h"

namespace engine {

void Canvas::refresh() {
    if (auto* rt = Runtime::currentOrNull()) refresh(rt->screenSize());
}

void Canvas::refresh(Vec2 screenSize) {
    if (!objectPtr()) return;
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

Canvas* Canvas::of(const Object& object) { return object.getComponentInParent<Canvas>(); }

float Canvas::scaleOf(const Object& object) {
    const Canvas* c = of(object);
    return c ? c->scaleFactor() : 1.f;
}

}  // namespace engine
