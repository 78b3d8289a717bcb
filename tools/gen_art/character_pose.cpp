/*
 * Builds each pose by value from a default Pose, setting just the fields that differ from rest.
 * Right-leaning poses are the left ones passed through a mirror, so an edit to a left pose changes
 * its partner too. A number without its own case still gets a usable pose: idle with the eyes
 * slightly lowered for dances, the wide smile for singing.
 */
#include "character_pose.h"

#include <utility>

namespace gen_art {

namespace {

// The same pose seen in a mirror: leaning and looking the other way, the
// arms swapped.
Pose mirrored(Pose p) {
    p.lean_deg = -p.lean_deg;
    p.look_x = -p.look_x;
    std::swap(p.arm_left, p.arm_right);
    return p;
}

Pose lean_left_wave() {
    Pose p;
    p.lean_deg = -9;
    p.arm_left = 145;
    p.arm_right = 48;
    p.look_x = -0.7;
    p.squash = 0.02;
    return p;
}

Pose singing_lean_left() {
    Pose p;
    p.sing = 2;
    p.lean_deg = -7;
    p.arm_left = 105;
    p.arm_right = 35;
    p.look_x = -0.6;
    return p;
}

}  // namespace

Pose dance_pose(int index) {
    Pose p;
    switch (index) {
        case 1: return lean_left_wave();
        case 2: return mirrored(lean_left_wave());
        case 3:
            p.lift = 42;
            p.squash = -0.06;
            p.arm_left = p.arm_right = 155;
            p.eyes = EyeMood::Happy;
            p.open_smile = true;
            return p;
        default: p.look_y = 0.2; return p;
    }
}

Pose singing_pose(int arrow) {
    Pose p;
    switch (arrow) {
        case 1:
            p.sing = 1;
            p.squash = -0.05;
            p.arm_left = p.arm_right = 130;
            p.look_y = -0.6;
            return p;
        case 2: return singing_lean_left();
        case 3: {
            p = mirrored(singing_lean_left());
            // The mirror copies sing = 2 from the left pose, so this pose must set its own mouth
            // afterwards.
            p.sing = 3;
            return p;
        }
        default:
            p.sing = 4;
            p.squash = 0.06;
            p.arm_left = p.arm_right = 80;
            p.eyes = EyeMood::Happy;
            return p;
    }
}

}  // namespace gen_art
