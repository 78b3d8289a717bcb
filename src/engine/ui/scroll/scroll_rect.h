// ScrollRect: a scroll view. Dragging inside it moves its content object's
// anchored position; after release the content glides on (inertia, slowing
// by decelerationRate per second) and, with the elastic movement type, a
// content pulled past its ends springs back. Positions and velocity are in
// the content's canvas units, y up; the viewport (default: the scroll view's
// own object) is the visible window.
//
//   auto* scroll = view.addComponent<engine::ScrollRect>();
//   scroll->content = content.ref();
//   scroll->horizontal = false;
//   scroll->onValueChanged.add([](engine::Vec2 normalized) { ... });
//
// The drag handlers are virtual: a subclass can reroute a drag (hand it to
// the views around it) and call the base ones to scroll normally. One
// pointer drags at a time; others are ignored until it is released.
//
// The mouse wheel over the view scrolls it by scrollSensitivity canvas units
// a notch, held at the ends (no elastic pull from a wheel); a view that
// scrolls along one axis takes either wheel direction along it (a sideways
// list goes left when the wheel turns away from the user).
//
// Scene fields: content, viewport, horizontal, vertical, movementType
// (Unrestricted, Elastic, Clamped), elasticity, inertia, decelerationRate,
// scrollSensitivity.
#pragma once
#include <nlohmann/json_fwd.hpp>

#include "engine/behaviour.h"
#include "engine/ui/events/pointer_handlers.h"
#include "platform/support/listener_list.h"

namespace engine {

class ScrollRect : public Behaviour,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<Object> content;
    Ref<Object> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds the spring takes, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;  // fraction of the velocity left after one second
    // Canvas units per wheel notch: about a twelfth of a 1920-unit-tall screen,
    // half a row of the character list, a third of a row of the library.
    float scrollSensitivity = 160;
    Vec2 velocity;

    // Called with normalizedPosition whenever the content moved or the view or
    // content changed size (checked once a frame, in late update).
    platform::ListenerList<Vec2> onValueChanged;

    void visitFields(FieldVisitor& v) override;
    void describe(nlohmann::json& out) const override;

    // 0 = left / bottom, 1 = right / top end in view.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 value);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setHorizontalNormalizedPosition(float value) { setNormalizedOn(0, value); }
    void setVerticalNormalizedPosition(float value) { setNormalizedOn(1, value); }

    bool dragging() const { return dragging_; }
    // The visible window: the viewport, or the scroll view's own object.
    Object* viewRect() const;
    // Moves the content (only along the axes that scroll).
    void setContentAnchoredPosition(Vec2 position);
    // Scroll-wheel movement, in wheel steps as the platform reports them
    // (y > 0: away from the user, which shows what lies above; x > 0: right),
    // times scrollSensitivity canvas units per step. Ignored while a pointer drags.
    void scroll(Vec2 wheelDelta);
    void stopMovement() { velocity = {0, 0}; }

    void onInitializePotentialDrag(PointerEventData& e) override;
    void onBeginDrag(PointerEventData& e) override;
    void onDrag(PointerEventData& e) override;
    void onEndDrag(PointerEventData& e) override;
    void onScroll(PointerEventData& e) override;

    void onDisable() override;
    void lateUpdate() override;

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };

    bool isActive() const;
    void updateBounds() const;
    // How far the content must move to sit within the view after moving by `delta`.
    Vec2 calculateOffset(Vec2 delta) const;
    void setNormalizedOn(int axis, float value);
    bool localCursor(Vec2 screen, Vec2& out) const;

    bool dragging_ = false;
    int dragPointer_ = -1;
    bool scrolling_ = false;
    Vec2 pointerStartLocalCursor_;
    Vec2 contentStartPosition_;
    Vec2 prevPosition_;
    mutable Bounds viewBounds_, contentBounds_;
    Bounds prevViewBounds_, prevContentBounds_;
    bool havePrev_ = false;
};

}  // namespace engine
