// Shared arithmetic of the screen-fit behaviours. The canvas is matched to the
// screen's width with a reference width of 1080 units, so one canvas unit is
// s = W / 1080 pixels.
#pragma once
#include "engine/handle.h"
#include "engine/math.h"

namespace engine {
class Object;
}

namespace core::screen_fit {

inline constexpr float kReferenceWidth = 1080;
inline constexpr float kTallAspect = 1.78f;  // height / width, compared as a 32-bit float

// Screen size in pixels.
engine::Vec2 screenSize();
// Canvas scale s = W / 1080.
inline float canvasScale(engine::Vec2 screen) { return screen.x / kReferenceWidth; }
// The screen is taller than the design shape: H / W > 1.78.
inline bool isTall(engine::Vec2 screen) { return screen.y / screen.x > kTallAspect; }
// Height of a rectangle in canvas units; 0 when the reference is empty.
float heightOf(const engine::Ref<engine::Object>& area);
// Sets the height of the object's rectangle, keeping its width and anchors.
void setHeight(engine::Object& object, float height);

}  // namespace core::screen_fit
