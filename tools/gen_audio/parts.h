// The four layers a set plays (beat, bass, melody, voice), written and rendered from the
// set's style into a mono buffer. Clips play each layer alone for one loop; music
// tracks combine them over several loops, `offsetBeats` placing a loop in the track.
#pragma once

#include <vector>

#include "rng.h"
#include "set_style.h"

namespace gen_audio {

enum class Layer { Beat, Bass, Melody, Voice };

struct PartOptions {
    double offsetBeats = 0;   // where the loop starts in the buffer
    bool lastLoop = true;     // end the last notes inside the loop (no ringing past its end)
    bool lightDrums = false;  // intro of a music track: no backbeat, no fill
    bool drumFill = true;
};

void renderBeat(const SetStyle& style, Rng& rng, const PartOptions& options, std::vector<float>& out);
void renderBassPart(const SetStyle& style, Rng& rng, const PartOptions& options, std::vector<float>& out);
void renderMelodyPart(const SetStyle& style, Rng& rng, const PartOptions& options, std::vector<float>& out);
void renderVoicePart(const SetStyle& style, Rng& rng, const PartOptions& options, std::vector<float>& out);

// Brings every rendered part to the same RMS so layers balance by design, not by accident.
void normaliseRms(std::vector<float>& samples, double target);

}  // namespace gen_audio
