// SnapScrolling: makes a horizontal list settle on the nearest element once
// the user lets go. It sits on the content object of the scroll view
// `scrollRect`; the content's children are the elements.
//
// At start (and on UpdateScroll()) a routine waits for the end of the frame,
// when the layout is done, and measures the elements: their local positions
// (negated with InverseScrollRect), sizes, snap points (position + half the
// width x SnapPointOffset), and LastIgnoredElementsCount, the trailing
// elements that can never be selected because the list's end is already in
// view (one less than the number of trailing elements that fit in the view).
//
// Every frame, with two or more elements and the user not dragging: inertia
// is switched off unless the content lies strictly between the first and the
// last snap point; the nearest snap point (allowed ones only) is selected;
// while the scroll view moves faster than InertiaDisablingScrollVelocity the
// list glides, below it inertia goes off and the content covers the fraction
// s = smoothstep(SnapSpeed x fixed time step) of the remaining distance each
// frame, so it approaches the snap point without overshooting.
//
// The scene binds the scroll view's drag start to ScrollingStarted() and its
// drag end to ScrollingEnded() (the bindable forms of Scrolling(true/false)).
//
// Scene fields: PanCount, SnapSpeed, SnapPointOffset,
// InertiaDisablingScrollVelocity, InverseScrollRect, LastIgnoredElementsCount,
// scrollRect.
#pragma once
#include <vector>

#include "engine/behaviour.h"
#include "engine/fields.h"
#include "engine/math.h"
#include "engine/ui/scroll/scroll_rect.h"

namespace core {

class SnapScrolling : public engine::Behaviour {
public:
    int PanCount = 0;
    float SnapSpeed = 0;
    float SnapPointOffset = 0;
    float InertiaDisablingScrollVelocity = 0;
    bool InverseScrollRect = false;
    int LastIgnoredElementsCount = 0;
    engine::ComponentRef<engine::ScrollRect> scrollRect;

    int _startLastIgnoredElementsCount = 0;
    std::vector<engine::Vec2> _pansPosLocal;
    std::vector<engine::Vec2> _snappingElementsSize;
    std::vector<engine::Vec2> _elementPosWithOffset;
    engine::Ref<engine::Object> _contentRect;
    engine::Vec2 _contentVector;
    int _selectedPanID = 0;
    bool _isScrolling = false;

    void visitFields(engine::FieldVisitor& v) override;
    void awake() override;
    void start() override;
    void update() override;

    // The user started (true) or stopped (false) dragging; starting switches
    // the scroll view's inertia on.
    void Scrolling(bool scroll);
    void ScrollingStarted() { Scrolling(true); }
    void ScrollingEnded() { Scrolling(false); }
    // Measures the elements again after the end of this frame (after the content changed).
    void UpdateScroll();

    // The measuring itself (what the routine runs once the frame is over).
    void measure();

private:
    engine::Routine measureAfterFrame();
    int trailingElementsInView() const;
    int nearestElement(float x) const;
};

}  // namespace core
