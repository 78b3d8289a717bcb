/*
 * Pans and zooms a content object inside a viewport and tells taps, pans, pinches and
 * press-and-hold drags apart. Pointer events move state_ from None to Click on a press, then to
 * Move, Pinch or Drag, and update() runs the hold timer, the keyboard control and the zoom
 * animation. User movement and the animation both end in KeepInScrollArea, which corrects the
 * position and rebases the running gesture. Pointer handlers other than the release do nothing
 * while input is off, and a release then only stops the tracking.
 */
#include "coloring/picture/picture_scroll_area.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/ui/events/event_trigger.h"
#include "engine/ui/events/raycaster.h"
#include "engine/ui/graphic.h"

namespace coloring {

using engine::Vec2;

void PictureScrollArea::visitFields(engine::FieldVisitor& v) {
    v.field("content", content);
    v.field("minZoom", minZoom);
    v.field("maxZoom", maxZoom);
    v.field("zoomScale", zoomScale);
    v.field("mouseWheelZoomFactor", mouseWheelZoomFactor);
    v.field("keyPanShare", keyPanShare);
    v.field("delayTillDrag", delayTillDrag);
    v.field("DisableTouch", DisableTouch);
}

void PictureScrollArea::describe(nlohmann::json& out) const {
    Vec2 pos = content ? content->rect().anchoredPosition : Vec2{};
    out["pictureScrollArea"] = {{"state", static_cast<int>(state_)}, {"zoom", CurrentZoom()},
                                {"contentPosition", {pos.x, pos.y}}, {"animating", isAnimating_},
                                {"disableTouch", DisableTouch},      {"bottomInset", bottomInset}};
}

void PictureScrollArea::start() {
    auto* trigger = object().getComponent<engine::EventTrigger>();
    if (!trigger) trigger = object().addComponent<engine::EventTrigger>();
    using T = engine::PointerEventType;
    using Handler = void (PictureScrollArea::*)(engine::PointerEventData&);
    const std::pair<T, Handler> wiring[] = {{T::PointerDown, &PictureScrollArea::OnPointerDown},
                                            {T::PointerUp, &PictureScrollArea::OnPointerUp},
                                            {T::BeginDrag, &PictureScrollArea::OnBeginDrag},
                                            {T::Drag, &PictureScrollArea::OnDrag}};
    for (const auto& [type, method] : wiring) {
        // The handler holds a reference that is looked up on each event, not a raw `this`, so an
        // event arriving after the component is gone does nothing.
        trigger->add(type, [self = ref<PictureScrollArea>(), handler = method](engine::PointerEventData& e) {
            if (PictureScrollArea* area = self.get()) (area->*handler)(e);
        });
    }
}

// Callers that get true here go on to dereference `content`, so the content test has to stay part
// of it.
bool PictureScrollArea::acceptsInput() const {
    return isActiveAndEnabled() && !isAnimating_ && !DisableTouch && content;
}

PictureScrollArea::Pointer* PictureScrollArea::tracked(int id) {
    auto it = std::find_if(pointers_.begin(), pointers_.end(), [id](const Pointer& p) { return p.id == id; });
    return it == pointers_.end() ? nullptr : &*it;
}

// Measured from the viewport's centre. Pans use differences of such points, so finger movement on
// the screen is turned into the viewport's own units first.
Vec2 PictureScrollArea::viewportPoint(Vec2 screen) const {
    Vec2 local;
    object().screenToLocal(screen, local);
    return local - object().localRect().center();
}

float PictureScrollArea::pinchDistance() const {
    return pointers_.size() < 2 ? 0 : (pointers_[1].position - pointers_[0].position).length();
}

float PictureScrollArea::CurrentZoom() const { return content ? content->rect().localScale.x : 1; }

// Sets the scale alone: no limits, no position correction and no OnZoom.
void PictureScrollArea::SetCurrentZoom(float zoom) {
    if (engine::Object* c = content.get()) c->rect().localScale = {zoom, zoom};
}

void PictureScrollArea::notifyZoom() {
    if (engine::Object* c = content.get()) OnZoom.notify(c->rect().localScale);
}

void PictureScrollArea::OnPointerDown(engine::PointerEventData& e) {
    if (!acceptsInput()) return;
    switch (state_) {
        case State::None:
            state_ = State::Click;
            // Replaces the list, so a new gesture starts with exactly this pointer even if an old
            // one was left over.
            pointers_ = {{e.pointerId, e.position}};
            timeTillDrag_ = delayTillDrag;
            break;
        case State::Click:
        case State::Move:
            // A second press of the same pointer must not count as a second finger, or the pinch
            // distance would be measured from a pointer to itself.
            if (tracked(e.pointerId)) return;
            state_ = State::Pinch;
            pointers_.push_back({e.pointerId, e.position});
            lastPinchDist_ = pinchDistance();
            break;
        case State::Drag:
        case State::Pinch: break;  // ignored, not queued
    }
}

void PictureScrollArea::OnBeginDrag(engine::PointerEventData& e) {
    if (!acceptsInput()) return;
    // The stored position stays the one before this movement; the drag event
    // that follows moves it, so a pan takes the whole movement since the press.
    if (!tracked(e.pointerId)) return;
    // The press becomes a pan here, which also ends the hold countdown, since update() counts only
    // in Click.
    if (state_ == State::Click) {
        state_ = State::Move;
        beginPan();
    } else if (state_ == State::Pinch) {
        lastPinchDist_ = pinchDistance();
    }
}

void PictureScrollArea::OnDrag(engine::PointerEventData& e) {
    if (!acceptsInput()) return;
    Pointer* p = tracked(e.pointerId);
    if (!p) return;
    // Stored before the switch because both the pan and the pinch read their positions from
    // pointers_, not from the event.
    p->position = e.position;
    engine::Object& c = *content.get();
    switch (state_) {
        case State::Move:
            // moveOffset_ is the gap between finger and content at the start of the pan. With the
            // finger at 50 and the content at 20 it is 30, so a finger at 70 puts the content at
            // 40.
            c.rect().anchoredPosition = viewportPoint(pointers_.front().position) - moveOffset_;
            KeepInScrollArea();
            OnMove.notify(c.rect().anchoredPosition);
            break;
        case State::Pinch:
            pinchStep();
            notifyZoom();
            break;
        case State::Drag:
            hasFirstDragHappened_ = true;
            OnDragged.notify(e.position);
            break;
        case State::None:
        case State::Click: break;
    }
}

void PictureScrollArea::OnPointerUp(engine::PointerEventData& e) {
    auto it = std::find_if(pointers_.begin(), pointers_.end(), [&](const Pointer& p) { return p.id == e.pointerId; });
    if (it == pointers_.end()) return;
    // Removed before the input check, so a release is recorded even while an animation runs or
    // touch is disabled.
    pointers_.erase(it);
    if (!acceptsInput()) {
        // A finger lifted while input is off still stops being tracked, so
        // the gesture does not outlive it; no tap or gesture end is reported.
        if (pointers_.empty()) state_ = State::None;
        return;
    }
    switch (state_) {
        case State::Click:
            // State and pointers are cleared before the notification, so a listener finds the area
            // idle and may start something new, such as ZoomTo.
            state_ = State::None;
            pointers_.clear();
            OnClick.notify(e.position);
            break;
        case State::Drag:
            state_ = State::None;
            pointers_.clear();
            OnDragEnd.notify();
            break;
        case State::Pinch:
            state_ = State::Move;
            // The remaining finger takes over the pan. Its offset must be measured afresh, or the
            // content would jump by the distance between the old offset and the new one.
            beginPan();
            break;
        case State::Move:
        case State::None:
            state_ = State::None;
            pointers_.clear();
            break;
    }
}

void PictureScrollArea::beginPan() {
    if (pointers_.empty() || !content) return;
    moveOffset_ = viewportPoint(pointers_.front().position) - content->rect().anchoredPosition;
}

// Keeps the content point `p` under the screen point. If p.x is 100 and the scale goes from 1 to
// 1.5, the point would move 50 to the right, so the position moves 50 to the left. `p` has to be
// read before the scale changes, and `content` must exist.
void PictureScrollArea::scaleAbout(Vec2 screen, float newScale) {
    engine::Object& c = *content.get();
    Vec2 p;
    c.screenToLocal(screen, p);
    const float oldScale = c.rect().localScale.x;
    c.rect().localScale = {newScale, newScale};
    c.rect().anchoredPosition -= p * (newScale - oldScale);
}

void PictureScrollArea::pinchStep() {
    if (pointers_.size() < 2) return;
    const float d = pinchDistance();
    // The zoom grows with the change in finger distance, not with its ratio: at a zoomScale of
    // 0.01, fingers 50 units further apart add 0.5 to the scale.
    float scale = CurrentZoom() + (d - lastPinchDist_) * zoomScale;
    if (scale < minZoom) scale = minZoom;
    else if (scale > maxZoom) scale = maxZoom;
    // Anchored on the second finger: the content point under it stays put.
    scaleAbout(pointers_[1].position, scale);
    KeepInScrollArea();
    // Updated even when the scale hit a limit, so closing the fingers after spreading them past
    // maxZoom shrinks the content at once.
    lastPinchDist_ = d;
}

void PictureScrollArea::onScroll(engine::PointerEventData& e) {
    // A mouse has one pointer: its wheel zooms about the cursor while no
    // finger is on the view.
    if (!acceptsInput() || state_ != State::None || e.scrollDelta.y == 0) return;
    wheelZoom(e.position, e.scrollDelta.y);
    e.use();
}

// True only if the topmost graphic at the point belongs to this object or a descendant, so
// something drawn over the area there makes it false.
bool PictureScrollArea::showsAt(Vec2 screen) const {
    engine::Graphic* hit = engine::Raycaster::topmost(engine::Runtime::current(), screen);
    return hit && (&hit->object() == &object() || hit->object().isDescendantOf(object()));
}

void PictureScrollArea::keyboardControl(const engine::Input& input) {
    using engine::Key;
    const int zoomSteps = input.keyPressCount(Key::Plus) - input.keyPressCount(Key::Minus);
    // The content moves against the key: Left shifts it right, which shows what lies to the left.
    // Opposite presses in one frame cancel out. In a view 800 wide with keyPanShare 0.1, one press
    // moves it 80.
    const Vec2 pan{float(input.keyPressCount(Key::Left) - input.keyPressCount(Key::Right)),
                   float(input.keyPressCount(Key::Down) - input.keyPressCount(Key::Up))};
    if (zoomSteps == 0 && pan.x == 0 && pan.y == 0) return;
    const engine::Rect view = object().localRect();
    const Vec2 centre = object().localToScreen().apply(view.center());
    // Keys carry no position, so the view's centre decides whether they are meant for this area.
    if (!showsAt(centre)) return;
    if (zoomSteps != 0) wheelZoom(centre, float(zoomSteps));
    if (pan.x != 0 || pan.y != 0) {
        engine::Object& c = *content.get();
        c.rect().anchoredPosition += Vec2{pan.x * view.width, pan.y * view.height} * keyPanShare;
        KeepInScrollArea();
        OnMove.notify(c.rect().anchoredPosition);
    }
}

void PictureScrollArea::wheelZoom(Vec2 screen, float steps) {
    // Steps multiply: with a factor of 1.1, two steps scale by 1.21 and two steps back undo them.
    // A factor of zero or less counts as 1, which leaves the zoom as it is within the limits. The
    // upper limit is raised to at least minZoom because std::clamp requires ordered bounds.
    const float factor = mouseWheelZoomFactor > 0 ? mouseWheelZoomFactor : 1;
    const float scale = std::clamp(CurrentZoom() * std::pow(factor, steps), minZoom, std::max(minZoom, maxZoom));
    scaleAbout(screen, scale);
    KeepInScrollArea();
    notifyZoom();
}

// Positions are the content's centre relative to the viewport's. For a view 100 high with an inset
// of 20, the room is 80 high and centred at 10; content 200 high may then sit between -50 and 70.
// At 70 its lower edge is at -30, exactly the top of the inset.
Vec2 PictureScrollArea::keptInView(Vec2 position, Vec2 scaledContent, Vec2 view, float inset) {
    // The part of the viewport left to the content: above the inset, its
    // centre raised by half the inset.
    inset = std::clamp(inset, 0.f, view.y);
    const Vec2 room{view.x, view.y - inset};
    const Vec2 centre{0, inset / 2};
    auto clampAxis = [](float p, float contentSize, float roomSize, float middle) {
        // A content smaller than the room sits in its middle; otherwise no
        // edge of the room may show what lies past the content's edge.
        if (contentSize <= roomSize) return middle;
        const float half = (contentSize - roomSize) / 2;
        return std::clamp(p, middle - half, middle + half);
    };
    return {clampAxis(position.x, scaledContent.x, room.x, centre.x),
            clampAxis(position.y, scaledContent.y, room.y, centre.y)};
}

void PictureScrollArea::KeepInScrollArea() {
    engine::Object* c = content.get();
    if (!c) return;
    const Vec2 pos = c->rect().anchoredPosition;
    const Vec2 out = keptInView(pos, c->size() * c->rect().localScale, object().size(), bottomInset);
    if (out == pos) return;
    // Rebasing the gesture matters at the edges: without it, a finger that went 30 units too far
    // would have to come back 30 before the content followed again.
    c->rect().anchoredPosition = out;
    // The gesture goes on from the corrected position without a jump.
    if (state_ == State::Move) beginPan();
    else if (state_ == State::Pinch) lastPinchDist_ = pinchDistance();
}

// Starts from the current place, so a call during an animation continues from there. The target
// scale is not held to minZoom and maxZoom, while the position is still corrected on each animated
// frame. Without content the call does nothing.
void PictureScrollArea::ZoomTo(float x, float y, float scale) {
    engine::Object* c = content.get();
    if (!c) return;
    fromValues_ = {c->rect().anchoredPosition.x, c->rect().anchoredPosition.y, c->rect().localScale.x};
    toValues_ = {x, y, scale};
    animTimer_ = 0;
    animDuration_ = kZoomDuration;
    isAnimating_ = true;
}

// Also cancels a running gesture or animation, without reporting a tap, a drag end or a zoom.
void PictureScrollArea::ResetObj() {
    pointers_.clear();
    state_ = State::None;
    isAnimating_ = false;
    animTimer_ = 0;
    bottomInset = 0;
    if (engine::Object* c = content.get()) {
        c->rect().anchoredPosition = {0, 0};
        c->rect().localScale = {1, 1};
    }
}

void PictureScrollArea::update() {
    engine::Runtime& rt = engine::Runtime::current();
    const float dt = rt.time().deltaTime;
    // The animation comes before the DisableTouch test and returns early, so it runs on with touch
    // disabled, while keys and the hold countdown wait for its end.
    if (isAnimating_) {
        engine::Object* c = content.get();
        if (!c) {
            isAnimating_ = false;
            return;
        }
        animTimer_ += dt;
        // Capping the timer makes the last frame use the full duration. The flag is cleared before
        // notifyZoom, so a listener on that frame already finds the animation over.
        if (animTimer_ >= animDuration_) {
            animTimer_ = animDuration_;
            isAnimating_ = false;
        }
        const float e = engine::easeOutCubic(std::clamp(animTimer_ / animDuration_, 0.f, 1.f));
        c->rect().anchoredPosition = {fromValues_.x + (toValues_.x - fromValues_.x) * e,
                                      fromValues_.y + (toValues_.y - fromValues_.y) * e};
        const float s = fromValues_.scale + (toValues_.scale - fromValues_.scale) * e;
        c->rect().localScale = {s, s};
        KeepInScrollArea();
        notifyZoom();
        return;
    }
    if (DisableTouch || !content) return;

    if (state_ == State::None) keyboardControl(rt.input());

    // A delayTillDrag of 0 turns press-and-hold off. With 0.5 and frames of 0.2 seconds, the
    // remaining time goes 0.3, 0.1, -0.1, so the drag starts on the third frame.
    if (delayTillDrag != 0 && state_ == State::Click) {
        timeTillDrag_ -= dt;
        if (timeTillDrag_ <= 0) {
            state_ = State::Drag;
            hasFirstDragHappened_ = false;
            OnDragStart.notify(pointers_.front().position);
        }
    } else if (state_ == State::Drag && !hasFirstDragHappened_ && !pointers_.empty()) {
        // Until the held finger first moves, its position is reported on each later frame; after
        // that OnDrag does the reporting.
        OnDragged.notify(pointers_.front().position);
    }
}

}  // namespace coloring
