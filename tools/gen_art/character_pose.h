// The poses every character is drawn in: four dance poses (the pictures a
// dance switches between) and four singing poses (one per arrow button).
#pragma once

namespace gen_art {

enum class EyeMood { Open, Happy };

struct Pose {
    double lean_deg = 0;                   // + leans towards the picture's right
    double squash = 0;                     // + wider and shorter, - taller and thinner
    double lift = 0;                       // jump height in pixels
    double arm_left = 32, arm_right = 32;  // degrees from straight down, outwards positive
    double look_x = 0, look_y = 0;         // pupil direction, -1 .. 1
    EyeMood eyes = EyeMood::Open;
    int sing = 0;             // 0: the character's own mouth; 1..4: singing mouths
    bool open_smile = false;  // a happy open mouth without singing
};

inline constexpr int kDancePoseCount = 4;
inline constexpr int kSingingPoseCount = 4;

// 0 idle, 1 lean left with a wave, 2 lean right with a wave, 3 happy jump.
Pose dance_pose(int index);
// Arrow 1..4: each a different mouth and body pose.
Pose singing_pose(int arrow);

}  // namespace gen_art
