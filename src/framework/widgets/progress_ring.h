// ProgressRing: a ring drawn as two half rings that turn to reveal a
// progress from 0 to 1: the first half fills the first 50 %, the second half
// the rest. Starts at 0.
//
//   ring->SetProgress(0.75f);   // first half at 0 degrees, second at 90
//
//   { "type": "framework.ProgressRing", "firstHalf": {"ref": "Ring/A"}, "secondHalf": {"ref": "Ring/B"} }
#pragma once
#include "engine/behaviour.h"
#include "engine/handle.h"

namespace Quillon {

class ProgressRing : public engine::Behaviour {
public:
    engine::Ref<engine::Object> firstHalf;
    engine::Ref<engine::Object> secondHalf;

    void SetProgress(float percent);

    void visitFields(engine::FieldVisitor& v) override;
    void awake() override { SetProgress(0); }
};

}  // namespace Quillon
