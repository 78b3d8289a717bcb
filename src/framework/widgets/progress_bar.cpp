/*
 * Turns a progress into the fill's width and stores it as the size delta that gives this width
 * under the fill's anchors. SetProgress delays the write to the end of the frame through a
 * routine, while SetProgressAnimated writes the start width at once and leaves the rest to a width
 * animation. Requests made while inactive wait for update().
 */
#include "framework/widgets/progress_bar.h"

#include "engine/object.h"
#include "framework/animation/ui_animation.h"

namespace Quillon {

void ProgressBar::visitFields(engine::FieldVisitor& v) {
    v.field("barFillArea", barFillArea);
    v.field("bar", bar);
    v.field("minSize", minSize);
}

float ProgressBar::FillWidth(float progress) const {
    const engine::Object* track = barFillArea.get();
    const float trackWidth = track ? track->size().x : 0.f;
    // With minSize 60 and a track 300 wide, progress 0.5 gives 60 + 240 * 0.5 = 180; progress is
    // not clamped.
    return minSize + (trackWidth - minSize) * progress;
}

float ProgressBar::SizeDeltaForWidth(float width) const {
    const engine::Object* fill = bar.get();
    if (!fill) return width;
    const engine::RectTransform& r = fill->rect();
    // Anchors that span a parent 300 wide already supply 300, so a width of 180 needs a delta of
    // -120.
    return width - (r.anchorMax.x - r.anchorMin.x) * fill->parentRect().width;
}

void ProgressBar::SetProgress(float progress) {
    if (!isActiveAndEnabled()) {
        setOnUpdate = true;
        setProgress = progress;
        return;
    }
    // The last call of a frame wins.
    if (pending_) stopRoutine(pending_);
    pending_ = startRoutine(SetAtEndOfFrame(progress));
}

engine::Routine ProgressBar::SetAtEndOfFrame(float progress) {
    co_await engine::WaitForEndOfFrame{};
    pending_ = {};
    if (engine::Object* fill = bar.get()) fill->rect().sizeDelta.x = SizeDeltaForWidth(FillWidth(progress));
}

void ProgressBar::update() {
    if (!setOnUpdate) return;
    // Cleared before the call, because SetProgress may set it again.
    setOnUpdate = false;
    SetProgress(setProgress);
}

void ProgressBar::SetProgressAnimated(float fromProgress, float toProgress, float animDuration, float startDelay) {
    engine::Object* fill = bar.get();
    if (!fill) return;
    UIAnimation::DestroyAllAnimations(*fill);
    const float from = SizeDeltaForWidth(FillWidth(fromProgress));
    const float to = SizeDeltaForWidth(FillWidth(toProgress));
    fill->rect().sizeDelta.x = from;
    UIAnimation* grow = UIAnimation::Width(*fill, from, to, animDuration);
    grow->startDelay = startDelay;
    grow->Play();
}

}  // namespace Quillon
