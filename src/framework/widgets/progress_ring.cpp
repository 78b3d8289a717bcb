/*
 * Maps each half of the progress to a turn from 180 degrees (hidden) to 0 (shown); at 0.25 the
 * first half stands at 90 and the second still at 180.
 */
#include "framework/widgets/progress_ring.h"

#include <algorithm>

#include "engine/object.h"

namespace Quillon {

void ProgressRing::visitFields(engine::FieldVisitor& v) {
    v.field("firstHalf", firstHalf);
    v.field("secondHalf", secondHalf);
}

void ProgressRing::SetProgress(float percent) {
    const float a = std::clamp(2 * percent, 0.f, 1.f);
    const float b = std::clamp(2 * (percent - 0.5f), 0.f, 1.f);
    if (engine::Object* half = firstHalf.get()) half->rect().rotation = 180 - 180 * a;
    if (engine::Object* half = secondHalf.get()) half->rect().rotation = 180 - 180 * b;
}

}  // namespace Quillon
