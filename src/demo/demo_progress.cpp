/*
 * Gives the bar a timed fill from 0 and the ring a single value at start; each widget is optional,
 * and an empty reference is skipped.
 */
#include "demo/demo_progress.h"

namespace Quillon {

void DemoProgress::visitFields(engine::FieldVisitor& v) {
    v.field("bar", bar);
    v.field("ring", ring);
    v.field("barProgress", barProgress);
    v.field("barDuration", barDuration);
    v.field("ringProgress", ringProgress);
}

void DemoProgress::start() {
    if (ProgressBar* b = bar.get()) b->SetProgressAnimated(0, barProgress, barDuration);
    if (ProgressRing* r = ring.get()) r->SetProgress(ringProgress);
}

}  // namespace Quillon
