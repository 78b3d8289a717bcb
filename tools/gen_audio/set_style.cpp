/*
 * Builds the complete musical description of a set from its number. A genre is drawn first and
 * selects a table of fitting options; the drums, bass, voice and melody are then drawn from that
 * table or from fixed ranges. All draws come from one generator in a fixed order, so adding,
 * removing or moving a draw changes the choices that follow it in existing sets. Some draws also
 * depend on earlier results, such as the voice mode and register, which steer the singer, the
 * syllables and the melody range.
 */
#include "set_style.h"

#include <algorithm>

namespace gen_audio {
namespace {

using C = Consonant;
using V = Vowel;

// Each inner list is one phrase, and styleForSet keeps a single phrase for the whole set. The
// tables are function statics, so the returned reference stays valid. Adding a phrase changes
// which one existing sets pick, because the pick is a remainder by the list size.
const std::vector<std::vector<Syllable>>& lyricsFor(VoiceMode mode) {
    static const std::vector<std::vector<Syllable>> lead = {
        {{C::L, V::A}},                                            // la la la
        {{C::N, V::A}, {C::N, V::A}, {C::N, V::E}},                // na na ne
        {{C::L, V::A}, {C::L, V::I}, {C::L, V::A}, {C::L, V::U}},  // la li la lu
        {{C::Y, V::A}, {C::Y, V::A}, {C::Y, V::E}},                // ya ya ye
        {{C::M, V::A}, {C::M, V::I}, {C::M, V::O}},                // ma mi mo
        {{C::D, V::U}, {C::D, V::U}, {C::B, V::I}, {C::D, V::U}},  // doo doo bi doo
    };
    static const std::vector<std::vector<Syllable>> backing = {
        {{C::D, V::U}, {C::D, V::U}, {C::W, V::A}},  // doo doo wa
        {{C::B, V::O}, {C::M, V::U}},                // bo mu
        {{C::D, V::A}, {C::D, V::U}},                // da doo
        {{C::W, V::O}, {C::W, V::U}},                // wo woo
    };
    // Three of the four have no consonant, so in a legato line renderSinging glides straight from
    // the previous vowel to the next without a dip in level.
    static const std::vector<std::vector<Syllable>> pad = {
        {{C::None, V::U}},  // ooh
        {{C::None, V::A}},  // aah
        {{C::None, V::O}},  // oh
        {{C::M, V::U}},     // mmoo
    };
    // Only B and D appear here. Both have a burst frequency in consonantShape, which gives each
    // note a nearly silent closure and a noise burst.
    static const std::vector<std::vector<Syllable>> scat = {
        {{C::B, V::A}, {C::D, V::A}},                              // ba da
        {{C::D, V::U}, {C::B, V::A}, {C::D, V::I}},                // doo ba di
        {{C::B, V::I}, {C::D, V::I}, {C::B, V::O}, {C::D, V::A}},  // bi di bo da
    };
    switch (mode) {
        case VoiceMode::Lead: return lead;
        case VoiceMode::Backing: return backing;
        case VoiceMode::Pad: return pad;
        case VoiceMode::Scat: return scat;
    }
    return lead;
}

// The options one genre may draw from. An entry listed twice is twice as likely: pop has
// MelodyMode::Lead in two of four places, so about half of the pop sets get it. No list may be
// empty, because Rng::pick would then take a remainder by zero.
struct GenreChoices {
    std::vector<Groove> grooves;
    std::vector<BassLine> lines;
    std::vector<BassSound> basses;
    std::vector<Tone> tones;
    std::vector<MelodyMode> melodyModes;
    std::vector<VoiceMode> voiceModes;
    std::vector<std::vector<double>> chordRhythms;  // each starts at 0: a press sounds at once
};

const GenreChoices& choicesFor(Genre g) {
    static const GenreChoices pop{{Groove::Pop, Groove::Rock, Groove::Bounce},
                                  {BassLine::Roots, BassLine::Octaves, BassLine::RootFifth},
                                  {BassSound::Round, BassSound::Plucked, BassSound::FilteredSaw},
                                  {Tone::Marimba, Tone::ElectricPiano, Tone::Pluck, Tone::Bell},
                                  {MelodyMode::Lead, MelodyMode::Lead, MelodyMode::Arpeggio, MelodyMode::Chords},
                                  {VoiceMode::Lead, VoiceMode::Lead, VoiceMode::Backing},
                                  {{0, 1, 1.5}, {0, 0.5, 1}}};
    static const GenreChoices disco{{Groove::Disco},
                                    {BassLine::Octaves, BassLine::Syncopated},
                                    {BassSound::FilteredSaw, BassSound::Rubber},
                                    {Tone::Organ, Tone::ChipLead, Tone::ElectricPiano, Tone::Pad},
                                    {MelodyMode::Arpeggio, MelodyMode::Chords, MelodyMode::Lead},
                                    {VoiceMode::Lead, VoiceMode::Backing, VoiceMode::Pad},
                                    {{0, 0.5, 1.5}, {0, 1, 1.5}}};
    static const GenreChoices hiphop{{Groove::HipHop},
                                     {BassLine::Held, BassLine::Syncopated},
                                     {BassSound::Sub, BassSound::Rubber},
                                     {Tone::ElectricPiano, Tone::Kalimba, Tone::Bell, Tone::Flute},
                                     {MelodyMode::Lead, MelodyMode::Chords, MelodyMode::Arpeggio},
                                     {VoiceMode::Scat, VoiceMode::Lead, VoiceMode::Backing},
                                     {{0, 0.75, 1.5}, {0, 1}}};
    static const GenreChoices polka{{Groove::March, Groove::Bounce},
                                    {BassLine::OomPah, BassLine::RootFifth},
                                    {BassSound::Tuba, BassSound::Round},
                                    {Tone::Flute, Tone::MusicBox, Tone::Organ, Tone::Marimba},
                                    {MelodyMode::Lead, MelodyMode::Chords},
                                    {VoiceMode::Lead, VoiceMode::Lead, VoiceMode::Scat},
                                    {{0, 0.5, 1.5}}};
    static const GenreChoices dembow{{Groove::Dembow},
                                     {BassLine::Syncopated, BassLine::Roots},
                                     {BassSound::Sub, BassSound::Rubber, BassSound::Plucked},
                                     {Tone::Marimba, Tone::Kalimba, Tone::Pluck},
                                     {MelodyMode::Lead, MelodyMode::Arpeggio},
                                     {VoiceMode::Lead, VoiceMode::Backing},
                                     {{0, 0.75, 1.5}}};
    static const GenreChoices lullaby{{Groove::Toy, Groove::ShakerGroove},
                                      {BassLine::Held, BassLine::RootFifth},
                                      {BassSound::Round, BassSound::Sub, BassSound::Plucked},
                                      {Tone::MusicBox, Tone::Bell, Tone::Kalimba, Tone::Flute},
                                      {MelodyMode::Lead, MelodyMode::Arpeggio},
                                      {VoiceMode::Pad, VoiceMode::Lead, VoiceMode::Lead},
                                      {{0, 1}}};
    static const GenreChoices chiptune{{Groove::Bounce, Groove::Rock, Groove::Pop},
                                       {BassLine::Octaves, BassLine::Walking},
                                       {BassSound::SoftSquare},
                                       {Tone::ChipLead},
                                       {MelodyMode::Arpeggio, MelodyMode::Lead},
                                       {VoiceMode::Scat, VoiceMode::Lead},
                                       {{0, 0.5, 1, 1.5}}};
    static const GenreChoices funk{{Groove::ShakerGroove, Groove::HipHop, Groove::Pop},
                                   {BassLine::Walking, BassLine::Syncopated},
                                   {BassSound::Plucked, BassSound::Rubber, BassSound::FilteredSaw},
                                   {Tone::ElectricPiano, Tone::Organ, Tone::Pluck},
                                   {MelodyMode::Chords, MelodyMode::Lead},
                                   {VoiceMode::Backing, VoiceMode::Scat, VoiceMode::Lead},
                                   {{0, 0.75, 1.25}, {0, 0.5, 1, 1.5}}};
    switch (g) {
        case Genre::Pop: return pop;
        case Genre::Disco: return disco;
        case Genre::HipHop: return hiphop;
        case Genre::Polka: return polka;
        case Genre::Dembow: return dembow;
        case Genre::Lullaby: return lullaby;
        case Genre::Chiptune: return chiptune;
        case Genre::Funk: return funk;
    }
    return pop;
}

// The formant scale follows the lowest note of the voice: low 55 centres on 0.9 and low 69 on
// 1.152, each give or take 0.05. Low 48 centres on 0.774, where the lower clamp of 0.78 takes
// effect.
SingerParams makeSinger(Rng& rng, int low, VoiceMode mode) {
    SingerParams s;
    // Higher voices belong to smaller characters: shorter tracts, higher formants.
    s.formantScale = std::clamp(0.9 + (low - 55) * 0.018 + rng.uniform(-0.05, 0.05), 0.78, 1.25);
    // Harmonic k is weighted by k^-tilt, so the tenth harmonic is at 0.1 of the first with tilt
    // 1.0 and at about 0.2 with tilt 0.7.
    s.tilt = rng.uniform(0.7, 1.05);
    s.breath = rng.uniform(0.02, 0.1);
    s.vibratoDepth = rng.uniform(0.12, 0.45);
    s.vibratoRate = rng.uniform(4.8, 6.4);
    s.glide = rng.uniform(0.03, 0.08);
    // About half of the singers start detached notes on pitch. The second draw happens only for
    // the others, so this line uses one or two random numbers.
    s.scoop = rng.chance(0.5) ? rng.uniform(0.5, 1.5) : 0.0;
    // Articulation decides whether notes join. At 120 BPM a two-beat note lasts 1 s; 0.97 leaves a
    // gap of 0.03 s, just under kLegatoGap in singer.cpp, so the notes are slurred. A one-beat
    // scat note at 0.75 leaves 0.125 s and stays detached even after the next consonant's early
    // start.
    switch (mode) {
        case VoiceMode::Scat: s.articulation = rng.uniform(0.6, 0.75); break;
        case VoiceMode::Backing: s.articulation = rng.uniform(0.75, 0.9); break;
        case VoiceMode::Pad: s.articulation = 0.97; break;  // chords glide into each other
        default: s.articulation = rng.uniform(0.88, 0.96); break;
    }
    return s;
}

}  // namespace

SetStyle styleForSet(int set) {
    // The fixed salt gives the style its own random stream, separate from streams that use the
    // same seed with another salt.
    Rng rng(static_cast<uint64_t>(set) + 1, 0x5E7);
    SetStyle st;
    // The bounds must match the eight Genre enumerators. Their order is part of the result too:
    // reordering them gives existing sets another genre.
    st.genre = static_cast<Genre>(rng.range(0, 7));
    const GenreChoices& c = choicesFor(st.genre);

    st.groove = rng.pick(c.grooves);
    st.kit = randomKit(rng);
    st.drumFill = rng.chance(0.6);

    st.bassLine = rng.pick(c.lines);
    // A braced list evaluates its items from left to right, so the sound is drawn before the
    // number that follows it. Passing the same draws as function arguments would leave their order
    // open. The glide starts at 0 and is drawn on the next line only for Sub and Tuba.
    st.bass = {rng.pick(c.basses), rng.uniform(0.2, 0.8), 0.0};
    if (st.bass.sound == BassSound::Sub || st.bass.sound == BassSound::Tuba) st.bass.glide = rng.uniform(0.0, 0.03);
    st.bassLow = rng.chance(0.5) ? 40 : 43;  // lowest root E2 or G2: audible on phone speakers

    st.voiceMode = rng.pick(c.voiceModes);
    // Every register starts on a note of C major, the key shared by all sets. About one set in ten
    // skips this list and uses 48.
    static const std::vector<int> registers = {55, 57, 60, 62, 64, 65, 67, 69};
    int voiceLow = rng.chance(0.1) ? 48 : rng.pick(registers);  // now and then a big, low character
    // The voice spans one octave above voiceLow. Scat uses the fixed 0.85 and draws nothing here,
    // so the later draws shift by one compared with the other modes.
    st.voiceShape = {voiceLow, voiceLow + 12, st.voiceMode == VoiceMode::Scat ? 0.85 : rng.uniform(0.25, 0.6),
                     st.voiceMode == VoiceMode::Scat, st.voiceMode != VoiceMode::Scat};
    // Needs voiceLow and voiceMode, so both have to be drawn before this call.
    st.singer = makeSinger(rng, voiceLow, st.voiceMode);
    st.syllables = rng.pick(lyricsFor(st.voiceMode));

    st.melodyMode = rng.pick(c.melodyModes);
    st.tone = {rng.pick(c.tones), rng.uniform(0.3, 0.8), rng.uniform(0.8, 1.3), 0.0, rng.uniform(4.0, 12.0)};
    if (st.tone.kind == Tone::Flute || st.tone.kind == Tone::ChipLead) st.tone.vibrato = rng.uniform(0.08, 0.25);
    // Keep the instrument out of the voice's way: above a low voice, below a high one.
    bool high = voiceLow < 62 || st.tone.kind == Tone::MusicBox || st.tone.kind == Tone::Bell;
    // With voiceLow 60 the voice covers 60 to 72 and the melody 72 to 88. With voiceLow 67 the
    // voice covers 67 to 79 and the melody drops to 55 to 71. Music box and bell take the upper
    // range whatever the voice does.
    int melodyLow = high ? 72 : 55;
    st.melodyShape = {melodyLow, melodyLow + 16, rng.uniform(0.3, 0.75), true, sustains(st.tone.kind)};
    st.arpeggioOrder = static_cast<ArpeggioOrder>(rng.range(0, 3));
    // Two notes per beat are eighths, 0.25 s apart at 120 BPM; four are sixteenths, 0.125 s apart.
    // The arpeggio and chord settings are drawn in every melody mode, so the number of draws here
    // does not depend on the mode.
    st.arpeggioPerBeat = rng.chance(0.5) ? 2 : 4;
    st.chordRhythm = rng.pick(c.chordRhythms);
    return st;
}

}  // namespace gen_audio
