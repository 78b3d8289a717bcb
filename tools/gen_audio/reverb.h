// A small room reverb (parallel damped combs into series all-passes, Schroeder/Moorer
// style). Gives voices and melodies some air; the two outputs are decorrelated for stereo.
#pragma once

#include <vector>

namespace gen_audio {

struct ReverbSettings {
    double size = 0.78;     // comb feedback, 0..0.95: longer tail when higher
    double damping = 0.35;  // high-frequency loss in the tail, 0..1
};

// Returns the wet signal only (left, right), same length as `dry`.
void reverb(const std::vector<float>& dry, const ReverbSettings& settings, std::vector<float>& wetLeft,
            std::vector<float>& wetRight);

}  // namespace gen_audio
