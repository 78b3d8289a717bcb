/*
 * Moves a content object inside a view by changing its anchored position. Drag events and wheel
 * steps work out a wanted position, correct it with calculateOffset() and write it through
 * setContentAnchoredPosition(); lateUpdate() then does the per-frame work of springing back,
 * gliding, sampling the drag's speed and notifying listeners. All of them rest on the cached view
 * and content bounds, which describe the content where it stood at the last updateBounds(). After
 * a move, the bounds must be refreshed before another offset is computed, or the correction starts
 * from the old place.
 */
#include "engine/ui/scroll/scroll_rect.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/enum_field.h"
#include "engine/object.h"
#include "engine/runtime.h"

namespace engine {
namespace {

constexpr EnumName<ScrollRect::MovementType> kMovementTypes[] = {
    {ScrollRect::MovementType::Unrestricted, "Unrestricted"},
    {ScrollRect::MovementType::Elastic, "Elastic"},
    {ScrollRect::MovementType::Clamped, "Clamped"},
};

float& at(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
// Also accepts temporaries such as contentBounds_.size(), which cannot bind to the non-const
// overload above.
float at(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far a content pulled `overStretching` past its end is allowed to show:
// it follows the finger less and less the further it goes.
float rubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // Grows towards viewSize without reaching it, and keeps the sign of the pull. In a view of
    // 100, a pull of 100 shows 100 * (1 - 1 / 1.55), about 35.5.
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.f : 1.f);
}

}  // namespace

void ScrollRect::visitFields(FieldVisitor& v) {
    v.field("content", content);
    v.field("viewport", viewport);
    v.field("horizontal", horizontal);
    v.field("vertical", vertical);
    enumField(v, "movementType", movementType, kMovementTypes);
    v.field("elasticity", elasticity);
    v.field("inertia", inertia);
    v.field("decelerationRate", decelerationRate);
    v.field("scrollSensitivity", scrollSensitivity);
}

void ScrollRect::describe(nlohmann::json& out) const {
    Vec2 pos = content ? content->rect().anchoredPosition : Vec2{};
    Vec2 n = normalizedPosition();
    out["scrollRect"] = {{"contentPosition", {pos.x, pos.y}},
                         {"velocity", {velocity.x, velocity.y}},
                         {"normalizedPosition", {n.x, n.y}},
                         {"dragging", dragging_}};
}

Object* ScrollRect::viewRect() const {
    if (Object* v = viewport.get()) return v;
    return objectPtr();
}

bool ScrollRect::isActive() const { return isActiveAndEnabled() && content; }

// Const so that getters such as normalizedPosition() can refresh the mutable bounds. Without
// content, the content bounds become zero rather than keeping those of the previous content.
void ScrollRect::updateBounds() const {
    Object* view = viewRect();
    Object* c = content.get();
    if (!view) return;
    Rect vr = view->localRect();
    viewBounds_ = {vr.min(), vr.max()};
    if (!c) {
        contentBounds_ = {};
        return;
    }
    // The content's corners in the view's space.
    Mat2D toView = view->localToScreen().inverse() * c->localToScreen();
    Rect cr = c->localRect();
    Vec2 corners[4] = {cr.min(), {cr.x + cr.width, cr.y}, cr.max(), {cr.x, cr.y + cr.height}};
    Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 hi{-lo.x, -lo.y};
    for (Vec2 p : corners) {
        Vec2 q = toView.apply(p);
        lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
        hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
    // A content smaller than the view counts as view-sized, placed by its
    // pivot: a top-pivoted short list rests at the top.
    Vec2 size = hi - lo, center = (lo + hi) * 0.5f;
    Vec2 viewSize = viewBounds_.size();
    Vec2 pivot = c->rect().pivot;
    for (int axis = 0; axis < 2; ++axis) {
        float excess = at(viewSize, axis) - at(size, axis);
        if (excess > 0) {
            // With a view from -50 to 50 and a top-pivoted (pivot 1) content from 10 to 50, the
            // excess is 60 and the center moves from 30 to 0. The bounds become -50 to 50, the
            // same as the view's, so no offset pulls the content away from the top.
            at(center, axis) -= excess * (at(pivot, axis) - 0.5f);
            at(size, axis) = at(viewSize, axis);
        }
    }
    contentBounds_ = {center - size * 0.5f, center + size * 0.5f};
}

// `delta` is counted from the position at which contentBounds_ was measured, so callers pass
// wanted minus current position. With a view from 0 to 100 and content from -50 to 250, a delta of
// 80 puts the content's low end at 30 and gives an offset of -30. Gaps within 0.001 are ignored,
// so rounding does not set a resting content moving.
Vec2 ScrollRect::calculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Vec2 min = contentBounds_.min + delta, max = contentBounds_.max + delta;
    if (horizontal) {
        float minOffset = viewBounds_.min.x - min.x;
        float maxOffset = viewBounds_.max.x - max.x;
        if (minOffset < -0.001f) offset.x = minOffset;
        else if (maxOffset > 0.001f) offset.x = maxOffset;
    }
    if (vertical) {
        float minOffset = viewBounds_.min.y - min.y;
        float maxOffset = viewBounds_.max.y - max.y;
        if (maxOffset > 0.001f) offset.y = maxOffset;
        else if (minOffset < -0.001f) offset.y = minOffset;
    }
    return offset;
}

// An axis that does not scroll keeps its current value whatever the caller asks for. Velocity is
// left alone, so a glide survives the moves lateUpdate() makes through here.
void ScrollRect::setContentAnchoredPosition(Vec2 position) {
    Object* c = content.get();
    if (!c) return;
    Vec2 current = c->rect().anchoredPosition;
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) {
        c->rect().anchoredPosition = position;
        updateBounds();
    }
}

bool ScrollRect::localCursor(Vec2 screen, Vec2& out) const {
    Object* view = viewRect();
    return view && view->screenToLocal(screen, out);
}

// Clearing the velocity here, before a drag has begun, stops a gliding content as soon as this
// event arrives.
void ScrollRect::onInitializePotentialDrag(PointerEventData&) { velocity = {0, 0}; }

void ScrollRect::onBeginDrag(PointerEventData& e) {
    if (!isActive() || dragging_) return;
    updateBounds();
    // A cursor that cannot be mapped into the view leaves dragging_ false, so the following
    // onDrag() calls do nothing.
    if (!localCursor(e.position, pointerStartLocalCursor_)) return;
    contentStartPosition_ = content->rect().anchoredPosition;
    dragging_ = true;
    dragPointer_ = e.pointerId;
}

void ScrollRect::onDrag(PointerEventData& e) {
    if (!dragging_ || e.pointerId != dragPointer_ || !isActive()) return;
    Vec2 cursor;
    if (!localCursor(e.position, cursor)) return;
    updateBounds();
    // Measured from where the drag began, not added up event by event. Corrections made at the
    // ends therefore do not accumulate, and the content meets the pointer again when it comes
    // back.
    Vec2 position = contentStartPosition_ + (cursor - pointerStartLocalCursor_);
    // Keep the content in the view; an elastic view lets it be pulled part way past.
    Vec2 offset = calculateOffset(position - content->rect().anchoredPosition);
    position += offset;
    if (movementType == MovementType::Elastic) {
        Vec2 viewSize = viewBounds_.size();
        // The full offset has already put the content back at its end; this lets it out again by
        // the damped amount. In a view of 100, a pull of 100 past the end leaves it about 35.5
        // past.
        if (offset.x != 0) position.x -= rubberDelta(offset.x, viewSize.x);
        if (offset.y != 0) position.y -= rubberDelta(offset.y, viewSize.y);
    }
    setContentAnchoredPosition(position);
}

void ScrollRect::onEndDrag(PointerEventData& e) {
    if (e.pointerId != dragPointer_) return;
    dragging_ = false;
    dragPointer_ = -1;
}

void ScrollRect::onScroll(PointerEventData& e) {
    scroll(e.scrollDelta);
    e.use();
}

void ScrollRect::scroll(Vec2 wheel) {
    if (!isActive() || dragging_) return;
    updateBounds();
    // A view that scrolls along one axis only takes the wheel along that one.
    if (vertical && !horizontal) {
        // The stronger direction wins: in a vertical view a wheel of (3, 1) becomes (0, 3).
        if (std::abs(wheel.x) > std::abs(wheel.y)) wheel.y = wheel.x;
        wheel.x = 0;
    }
    if (horizontal && !vertical) {
        // Turned away from the user it goes back towards the start (left), as desktop lists do.
        if (std::abs(wheel.y) > std::abs(wheel.x)) wheel.x = -wheel.y;
        // For a wheel of (0, 1) x has become -1, so at a sensitivity of 160 the content moves 160
        // to the right and uncovers what lies on its left.
        wheel.y = 0;
    }
    // Showing what lies above (or to the right) moves the content the other way.
    // A wheel stops at the ends, whatever the movement type, and takes over from a glide.
    Vec2 position = content->rect().anchoredPosition - wheel * scrollSensitivity;
    position += calculateOffset(position - content->rect().anchoredPosition);
    stopMovement();
    setContentAnchoredPosition(position);
    updateBounds();
    // Makes the next lateUpdate() spring more softly; that call clears the flag again.
    scrolling_ = true;
}

// Drops the drag as well, so a view disabled in mid-drag does not refuse the next onBeginDrag()
// because dragging_ is still set.
void ScrollRect::onDisable() {
    dragging_ = false;
    dragPointer_ = -1;
    scrolling_ = false;
    velocity = {0, 0};
}

void ScrollRect::lateUpdate() {
    Object* c = content.get();
    if (!c) return;
    updateBounds();
    float dt = Runtime::current().time().unscaledDeltaTime;
    Vec2 offset = calculateOffset({0, 0});
    // The speed sample below divides by dt, so a frame without elapsed time only checks for
    // changes.
    if (dt > 0) {
        if (!dragging_ && (offset != Vec2{0, 0} || velocity != Vec2{0, 0})) {
            Vec2 position = c->rect().anchoredPosition;
            for (int axis = 0; axis < 2; ++axis) {
                // Decided for each axis: one can spring back while the other still glides.
                if (movementType == MovementType::Elastic && at(offset, axis) != 0) {
                    // Spring back to the end it was pulled past.
                    float speed = at(velocity, axis);
                    float smoothTime = scrolling_ ? elasticity * 3 : elasticity;
                    float from = at(c->rect().anchoredPosition, axis);
                    // smoothDamp also updates `speed`, which is stored as the velocity so that the
                    // next frame carries on from it.
                    at(position, axis) = smoothDamp(from, from + at(offset, axis), speed, smoothTime, dt);
                    if (std::abs(speed) < 1) speed = 0;
                    at(velocity, axis) = speed;
                } else if (inertia) {
                    // Raising the rate to dt makes the slowdown independent of the frame rate. At
                    // 0.135, a velocity of 1000 falls to about 367 after half a second, in one
                    // step or in many.
                    at(velocity, axis) *= std::pow(decelerationRate, dt);
                    // The decay alone would only approach zero; the cut-off at 1 unit per second
                    // brings the glide to an end.
                    if (std::abs(at(velocity, axis)) < 1) at(velocity, axis) = 0;
                    at(position, axis) += at(velocity, axis) * dt;
                } else {
                    at(velocity, axis) = 0;
                }
            }
            // The bounds still belong to the position before this step, so the whole step is
            // passed as the delta.
            if (movementType == MovementType::Clamped)
                position += calculateOffset(position - c->rect().anchoredPosition);
            setContentAnchoredPosition(position);
        }
        // Must run before prevPosition_ is overwritten below. Without a previous position there is
        // nothing to measure a speed from.
        if (dragging_ && inertia && havePrev_) {
            // The drag's speed, smoothed over the last frames.
            Vec2 now = (c->rect().anchoredPosition - prevPosition_) / dt;
            // At 60 frames per second each sample weighs about 1/6; the cap keeps a long frame
            // from overshooting the measured speed.
            float t = std::min(dt * 10, 1.f);
            velocity = {lerp(velocity.x, now.x, t), lerp(velocity.y, now.y, t)};
        }
    }
    // The first pass always notifies, since there is nothing to compare with.
    if (!havePrev_ || !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
        c->rect().anchoredPosition != prevPosition_) {
        onValueChanged.notify(normalizedPosition());
        // Read after the notification, so a move made through this view's setters during it counts
        // as already reported.
        prevPosition_ = c->rect().anchoredPosition;
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
        havePrev_ = true;
    }
    scrolling_ = false;
}

Vec2 ScrollRect::normalizedPosition() const {
    updateBounds();
    Vec2 out;
    Vec2 contentSize = contentBounds_.size(), viewSize = viewBounds_.size();
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = at(contentSize, axis) - at(viewSize, axis);
        // Nothing is hidden on this axis, so there is no range to divide by and the answer is one
        // end or the other.
        if (hidden <= 0.0001f) at(out, axis) = at(viewBounds_.min, axis) > at(contentBounds_.min, axis) ? 1.f : 0.f;
        else at(out, axis) = (at(viewBounds_.min, axis) - at(contentBounds_.min, axis)) / hidden;
    }
    return out;
}

void ScrollRect::setNormalizedPosition(Vec2 value) {
    setNormalizedOn(0, value.x);
    setNormalizedOn(1, value.y);
}

// Writes the position directly, so it also moves an axis that does not scroll by dragging. `value`
// is not clamped: one outside 0..1 places the content past its end.
void ScrollRect::setNormalizedOn(int axis, float value) {
    Object* c = content.get();
    if (!c) return;
    updateBounds();
    float hidden = at(contentBounds_.size(), axis) - at(viewBounds_.size(), axis);
    // The inverse of normalizedPosition(): 0.25 with 200 units hidden puts the content's low end
    // 50 below the view's. When nothing is hidden, `value` has no effect and the content goes to
    // its resting place.
    float wantedMin = at(viewBounds_.min, axis) - value * hidden;
    Vec2 position = c->rect().anchoredPosition;
    float target = at(position, axis) + wantedMin - at(contentBounds_.min, axis);
    if (std::abs(at(position, axis) - target) > 0.01f) {
        at(position, axis) = target;
        c->rect().anchoredPosition = position;
        at(velocity, axis) = 0;
        updateBounds();
    }
}

}  // namespace engine
