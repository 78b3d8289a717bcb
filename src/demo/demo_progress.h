// DemoProgress: sets the framework page's progress widgets going when it
// starts (after the widgets have woken): the bar fills from 0 to barProgress
// over barDuration seconds and the ring shows ringProgress.
//
//   { "type": "framework.demo.Progress", "bar": {"ref": "./Bar"}, "ring": {"ref": "./Ring"},
//     "barProgress": 0.8, "barDuration": 1.5, "ringProgress": 0.65 }
#pragma once
#include "engine/behaviour.h"
#include "engine/fields.h"
#include "framework/widgets/progress_bar.h"
#include "framework/widgets/progress_ring.h"

namespace Quillon {

class DemoProgress : public engine::Behaviour {
public:
    engine::ComponentRef<ProgressBar> bar;
    engine::ComponentRef<ProgressRing> ring;
    float barProgress = 0.8f;
    float barDuration = 1.5f;
    float ringProgress = 0.65f;

    void visitFields(engine::FieldVisitor& v) override;
    void start() override;
};

}  // namespace Quillon
