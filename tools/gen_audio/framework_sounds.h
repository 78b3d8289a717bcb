// The coloring book's own sounds, played by its sound manager: four short effects (a
// region coloured, a picture completed, a hint used, a button click) and a calm music
// loop. All on the shared grid (120 BPM, C major), so an effect that lands on top of the
// music is in key with it. Written as 0_Sounds/Framework/<id>.wav.
#pragma once

#include <string>
#include <vector>

namespace gen_audio {

// The ids, in job order: "region-colored", "level-completed", "hint-used",
// "button-click", "music".
const std::vector<std::string>& frameworkSoundIds();

// The finished sound of frameworkSoundIds()[index]: one channel for an effect, two
// (left, right) for the music, which is a whole number of two-bar loops.
std::vector<std::vector<float>> renderFrameworkSound(int index);

}  // namespace gen_audio
