// ProgressBar: a fill inside a track whose width shows a progress from 0 to
// 1: minSize wide at 0, the track's width at 1. Registered for scenes as
// "framework.ProgressBar" (the app has a ProgressBar of its own).
//
//   bar->SetProgress(0.4f);                       // applied at the end of this frame
//   bar->SetProgressAnimated(0.4f, 0.8f, 0.5f, 0);
//
//   { "type": "framework.ProgressBar", "barFillArea": {"ref": "Track"}, "bar": {"ref": "Track/Fill"}, "minSize": 60 }
//
// A bar whose object is inactive keeps the last value asked for and applies
// it in the first frame in which it is active again. Only the fill's width
// changes; its height stays.
#pragma once
#include "engine/behaviour.h"
#include "engine/handle.h"
#include "engine/routine.h"

namespace Quillon {

class ProgressBar : public engine::Behaviour {
public:
    engine::Ref<engine::Object> barFillArea;  // the full track
    engine::Ref<engine::Object> bar;          // the fill
    float minSize = 60;                       // the fill's width at 0

    void SetProgress(float progress);
    void SetProgressAnimated(float fromProgress, float toProgress, float animDuration, float startDelay = 0);

    void visitFields(engine::FieldVisitor& v) override;
    void update() override;

private:
    float FillWidth(float progress) const;
    // The fill's size delta along x that gives it this width under its anchors.
    float SizeDeltaForWidth(float width) const;
    engine::Routine SetAtEndOfFrame(float progress);

    bool setOnUpdate = false;
    float setProgress = 0;
    engine::RoutineHandle pending_;
};

}  // namespace Quillon
