// Pitched instruments for melodies, arpeggios and chords: mallets, bells, plucked
// strings, a soft flute, a gentle chiptune lead, an electric piano, an organ and a pad.
// Each note is rendered on its own and added into a mono buffer at its start sample.
#pragma once

#include <vector>

#include "note.h"
#include "rng.h"

namespace gen_audio {

enum class Tone { Marimba, Bell, MusicBox, Kalimba, Pluck, Flute, ChipLead, ElectricPiano, Organ, Pad };

struct ToneParams {
    Tone kind = Tone::Marimba;
    double brightness = 0.5;  // 0..1: more upper partials, higher filter cutoff
    double decay = 1.0;       // scales ring time of struck and plucked tones
    double vibrato = 0.0;     // depth in semitones (sustaining tones)
    double detune = 0.0;      // cents between the layers of the pad and the lead
};

// Whether a tone keeps sounding while a note is held (flute, organ, pad, lead) rather
// than fading on its own; sustaining tones may play two-beat notes without going quiet.
bool sustains(Tone kind);

// Adds `note` into `out` (mono, at kSampleRate) scaled by `gain`. `articulation` is the
// fraction of the written length that the note is held (legato near 1, staccato ~0.5).
void renderTone(const ToneParams& tone, const Note& note, double articulation, double gain, std::vector<float>& out,
                Rng& rng);

}  // namespace gen_audio
