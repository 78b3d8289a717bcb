// The rate-us popup's star animation, one step per frame: a 31-frame cycle
// that lights the stars one by one at counter values 5, 10, 15, 20 and 25
// and turns them all back to the empty star at 30.
//
//   StarStep s = nextStarStep(counter);   // counter = s.counter; index = s.index when s.changes
#pragma once

namespace popups {

inline constexpr int kStarCycleFrames = 31;
inline constexpr int kStarStepFrames = 5;

struct StarStep {
    enum class Show { Nothing, FirstLit, AllEmpty };
    int counter = 0;
    int index = 0;              // valid when show != Nothing (and then the new `index`)
    Show show = Show::Nothing;  // FirstLit: stars 1..index show the filled star
};

constexpr StarStep nextStarStep(int counter) {
    StarStep s;
    s.counter = (counter + 1) % kStarCycleFrames;
    if (s.counter % kStarStepFrames != 0) return s;
    s.index = s.counter / kStarStepFrames;
    if (s.counter >= 26) s.show = StarStep::Show::AllEmpty;
    else if (s.counter >= kStarStepFrames) s.show = StarStep::Show::FirstLit;
    return s;
}

}  // namespace popups
