/*
 * Settles a horizontal list on a snap point. measure() turns the content's children into snap
 * points, Scrolling() records whether a drag is in progress, and update() compares the content's
 * anchored x with the snap points and moves it. PanCount and the measured arrays must agree, so
 * call UpdateScroll() after the children change.
 */
#include "core/snap_scrolling.h"

#include <algorithm>
#include <cmath>

#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/ui/layout/horizontal_layout_group.h"

namespace core {

void SnapScrolling::visitFields(engine::FieldVisitor& v) {
    v.field("PanCount", PanCount);
    v.field("SnapSpeed", SnapSpeed);
    v.field("SnapPointOffset", SnapPointOffset);
    v.field("InertiaDisablingScrollVelocity", InertiaDisablingScrollVelocity);
    v.field("InverseScrollRect", InverseScrollRect);
    v.field("LastIgnoredElementsCount", LastIgnoredElementsCount);
    v.field("scrollRect", scrollRect);
}

void SnapScrolling::awake() {
    _contentRect = object().ref();
    // Kept because measure() overwrites LastIgnoredElementsCount, and a later measuring may need
    // the scene's value again.
    _startLastIgnoredElementsCount = LastIgnoredElementsCount;
}

void SnapScrolling::start() { UpdateScroll(); }

void SnapScrolling::UpdateScroll() { startRoutine(measureAfterFrame()); }

engine::Routine SnapScrolling::measureAfterFrame() {
    co_await engine::WaitForEndOfFrame{};
    measure();
}

void SnapScrolling::Scrolling(bool scroll) {
    _isScrolling = scroll;
    // update() switches inertia off while the list settles, so each drag has to switch it back on
    // or the list would not glide after release.
    if (scroll)
        if (engine::ScrollRect* view = scrollRect.get()) view->inertia = true;
}

void SnapScrolling::measure() {
    engine::Object* content = _contentRect.get();
    if (!content) return;
    PanCount = static_cast<int>(content->childCount());
    LastIgnoredElementsCount = LastIgnoredElementsCount < PanCount ? _startLastIgnoredElementsCount : 0;
    _pansPosLocal.assign(PanCount, {});
    _snappingElementsSize.assign(PanCount, {});
    _elementPosWithOffset.assign(PanCount, {});
    const engine::Rect contentLocal = content->localRect();
    for (int i = 0; i < PanCount; ++i) {
        const engine::Object& element = *content->child(i);
        _snappingElementsSize[i] = element.size();
        engine::Vec2 position = element.rect().pivotInParent(contentLocal);
        // Content moves left to show elements further right, so an element at x = 300 is centred
        // on a content x of -300; negating makes the two directly comparable.
        _pansPosLocal[i] = InverseScrollRect ? engine::Vec2{-position.x, -position.y} : position;
        // An element 200 wide at -300 with SnapPointOffset 1 gets the snap point -300 + 200 * 0.5
        // = -200.
        _elementPosWithOffset[i] = {_pansPosLocal[i].x + _snappingElementsSize[i].x * 0.5f * SnapPointOffset,
                                    _pansPosLocal[i].y};
    }
    // If 3 trailing elements fit, 2 are ignored and the third from the end is the last selectable
    // one. If none fits the value is -1, which does no harm in update(), as nearestElement() stays
    // below PanCount.
    LastIgnoredElementsCount = trailingElementsInView() - 1;
}

int SnapScrolling::trailingElementsInView() const {
    const engine::ScrollRect* view = scrollRect.get();
    const engine::Object* content = _contentRect.get();
    if (!view || !content) return 0;
    const float viewWidth = view->object().size().x;
    const auto* layout = content->getComponent<engine::HorizontalLayoutGroup>();
    const float spacing = layout ? layout->spacing : 0.f;
    float sum = 0;
    int k = 0;
    for (int i = PanCount - 1; i >= 0; --i) {
        // Each element counts with one spacing. For a view of 1000, widths of 300 and a spacing of
        // 20 the sums are 320, 640, 960 and 1280, so 3 elements fit.
        sum += spacing + _snappingElementsSize[i].x;
        if (sum >= viewWidth) break;
        ++k;
    }
    return k;
}

int SnapScrolling::nearestElement(float x) const {
    int best = 0;
    // The strict comparison gives a tie to the lower index.
    for (int i = 1; i < PanCount; ++i)
        if (std::abs(x - _elementPosWithOffset[i].x) < std::abs(x - _elementPosWithOffset[best].x)) best = i;
    return best;
}

void SnapScrolling::update() {
    engine::Object* content = _contentRect.get();
    engine::ScrollRect* view = scrollRect.get();
    // PanCount can come from the scene before anything is measured, so the array size is checked
    // too; otherwise the reads below could run past the end.
    if (PanCount < 2 || !content || !view || static_cast<int>(_elementPosWithOffset.size()) < PanCount) return;
    const float x = content->rect().anchoredPosition.x;
    const float first = _elementPosWithOffset.front().x;
    const float last = _elementPosWithOffset[PanCount - 1].x;

    // Expects snap points that fall from first to last, as they do for a left-to-right list with
    // InverseScrollRect.
    if (!_isScrolling && !(x < first && x > last)) view->inertia = false;

    // With 10 elements and 2 ignored the highest index is 7; the lower bound of 0 keeps the index
    // valid if the ignored count is too large.
    _selectedPanID = std::max(0, std::min(nearestElement(x), PanCount - 1 - LastIgnoredElementsCount));

    const float speed = std::abs(view->velocity.x);
    if (_isScrolling) return;
    if (speed < InertiaDisablingScrollVelocity) view->inertia = false;
    if (speed > InertiaDisablingScrollVelocity) return;

    // SnapSpeed 10 with a step of 0.02 gives t = 0.2. The clamp makes larger products land on the
    // target instead of passing it.
    const float t = std::clamp(SnapSpeed * engine::Runtime::current().time().fixedDeltaTime, 0.f, 1.f);
    const float s = engine::smoothstep(t);
    const float target = _elementPosWithOffset[_selectedPanID].x;
    _contentVector.x = target * s + x * (1 - s);
    // Also holds the content's vertical position at 0.
    content->rect().anchoredPosition = {_contentVector.x, 0};
}

}  // namespace core
