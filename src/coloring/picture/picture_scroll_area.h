// PictureScrollArea: the pan-and-zoom viewport of the picture. Pointer events
// on its own object (through an EventTrigger, added if missing) drive a small
// state machine:
//
//   None  --press-->  Click  --release-->  None, OnClick(release position)   (a tap)
//   Click --drag threshold passed-->  Move (pan)        --release--> None
//   Click --held delayTillDrag s-->   Drag (long press) --release--> None, OnDragEnd
//   Click/Move --second press-->      Pinch  --one finger up--> Move
//
// A pinch scales the content by (change in finger distance) x zoomScale,
// clamped to [minZoom, maxZoom], keeping the content point under the second
// finger in place. The mouse wheel zooms about the cursor, multiplying the
// zoom by mouseWheelZoomFactor per notch away from the user (dividing per
// notch towards), within [minZoom, maxZoom]. On a keyboard "+" and "-" zoom
// the same way about the view's centre, and the arrows move the view by
// keyPanShare of its size a press (Left shows more of the picture's left);
// both only while nothing lies over the view's centre. ZoomTo animates position and
// scale over 0.5 s, easing out; input is ignored while it runs, while
// DisableTouch is set and while the behaviour is disabled.
//
// Keeping in view: along an axis where the scaled content is smaller than the
// viewport it stays centred; where it is larger, no edge of the viewport shows
// what lies past the content's edge. bottomInset takes the lower part of the
// viewport out of that (something lies over it, such as a card); ResetObj
// gives the whole viewport back.
//
// The content is a child rectangle centred in the viewport; its anchored
// position and uniform scale are what moves.
//
//   area->OnClick.add([](engine::Vec2 screen) { ... });
//   area->ZoomTo(0, 0, area->MinZoom());
#pragma once
#include <vector>

#include "engine/behaviour.h"
#include "engine/handle.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/events/pointer_handlers.h"
#include "platform/support/listener_list.h"

namespace coloring {

class PictureScrollArea : public engine::Behaviour, public engine::ScrollHandler {
public:
    enum class State { None = 0, Click = 1, Drag = 2, Pinch = 3, Move = 4 };
    struct Pointer {
        int id = 0;
        engine::Vec2 position;  // screen pixels
    };
    struct ZoomValues {
        float x = 0, y = 0, scale = 1;
    };

    static constexpr float kZoomDuration = 0.5f;

    engine::Ref<engine::Object> content;
    float minZoom = 1;
    float maxZoom = 2;
    float zoomScale = 0.01f;
    float mouseWheelZoomFactor = 1.15f;  // also per "+" / "-" press
    float keyPanShare = 0.1f;            // of the viewport's size, per arrow press
    float delayTillDrag = 1;
    bool DisableTouch = false;
    float bottomInset = 0;  // canvas units of the viewport's bottom the content keeps clear of

    platform::ListenerList<engine::Vec2> OnClick;      // tap, screen position
    platform::ListenerList<engine::Vec2> OnZoom;       // content scale
    platform::ListenerList<engine::Vec2> OnMove;       // content anchored position
    platform::ListenerList<engine::Vec2> OnDragStart;  // long press began, press position
    platform::ListenerList<engine::Vec2> OnDragged;    // long-press drag, pointer position
    platform::ListenerList<> OnDragEnd;

    void visitFields(engine::FieldVisitor& v) override;
    void describe(nlohmann::json& out) const override;
    void start() override;
    void update() override;

    void ZoomTo(float x, float y, float scale);
    // Back to rest: no pointers, no animation, content centred at scale 1, no inset.
    void ResetObj();

    float CurrentZoom() const;
    void SetCurrentZoom(float zoom);
    engine::Object* Content() const { return content.get(); }
    engine::Object& RectT() { return object(); }
    float MinZoom() const { return minZoom; }
    float MaxZoom() const { return maxZoom; }

    State state() const { return state_; }
    bool isAnimating() const { return isAnimating_; }
    const std::vector<Pointer>& pointers() const { return pointers_; }

    // The anchored position the content is kept at: a content of that scaled
    // size, wanted at `position`, in a viewport of size `view` whose lower
    // `inset` units are covered.
    static engine::Vec2 keptInView(engine::Vec2 position, engine::Vec2 scaledContent, engine::Vec2 view, float inset);

    // Pointer handlers (wired to the event trigger at start).
    void OnPointerDown(engine::PointerEventData& e);
    void OnPointerUp(engine::PointerEventData& e);
    void OnBeginDrag(engine::PointerEventData& e);
    void OnDrag(engine::PointerEventData& e);
    // The wheel, sent by the event system when this view (or its content) is under the cursor.
    void onScroll(engine::PointerEventData& e) override;

private:
    bool acceptsInput() const;
    Pointer* tracked(int id);
    // A screen point in the viewport's local space, relative to its centre
    // (where the content's anchored position counts from).
    engine::Vec2 viewportPoint(engine::Vec2 screen) const;
    void beginPan();
    void pinchStep();
    void wheelZoom(engine::Vec2 screen, float steps);
    // "+", "-" and the arrows of this frame; Left and Up read as in a map: the view moves that way.
    void keyboardControl(const engine::Input& input);
    // Whether the player sees this view at a screen point: it or its content is
    // topmost there (the keys have no cursor, so they ask about the view's centre).
    bool showsAt(engine::Vec2 screen) const;
    // Scales the content about a screen point, keeping the content point under it in place.
    void scaleAbout(engine::Vec2 screen, float newScale);
    void KeepInScrollArea();
    void notifyZoom();
    float pinchDistance() const;

    State state_ = State::None;
    std::vector<Pointer> pointers_;
    engine::Vec2 moveOffset_;
    float lastPinchDist_ = 0;
    float timeTillDrag_ = 0;
    bool hasFirstDragHappened_ = false;
    bool isAnimating_ = false;
    ZoomValues fromValues_, toValues_;
    float animTimer_ = 0;
    float animDuration_ = kZoomDuration;
};

}  // namespace coloring
