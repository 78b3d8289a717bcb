/*
 * Looks up the fixed tract shapes that the singer moves between: one per vowel and one per
 * consonant, with timing and voicing level for the latter. The tables are function statics, so the
 * returned references stay valid and callers scale copies of them for each voice.
 */
#include "voice_formants.h"

namespace gen_audio {
namespace {

// F1-F3 of children's vowels (Peterson & Barney style averages); F4, F5 fixed above.
FormantSet vowel(double f1, double f2, double f3) { return {{f1, f2, f3, 4300, 5200}, {95, 120, 190, 260, 320}}; }

}  // namespace

const FormantSet& vowelFormants(Vowel v) {
    static const FormantSet a = vowel(1030, 1370, 3170);
    static const FormantSet e = vowel(690, 2610, 3570);
    static const FormantSet i = vowel(370, 3200, 3730);
    static const FormantSet o = vowel(640, 1050, 3180);
    static const FormantSet u = vowel(430, 1170, 3260);
    switch (v) {
        case Vowel::A: return a;
        case Vowel::E: return e;
        case Vowel::I: return i;
        case Vowel::O: return o;
        case Vowel::U: return u;
    }
    return a;
}

// A non-zero last value marks a stop: renderSinging then adds a noise burst at that frequency and
// triples the breath for 30 ms after the release.
const ConsonantShape& consonantShape(Consonant c) {
    // With hold 0 and level 1.0 the vowel starts at once, without a dip. renderSinging does not
    // use these formants; it starts from the previous tract or from the vowel itself.
    static const ConsonantShape none{vowel(1030, 1370, 3170), 1.0, 0.0, 0.06, 0};
    static const ConsonantShape l{{{400, 1300, 2900, 4300, 5200}, {90, 160, 250, 300, 350}}, 0.45, 0.045, 0.05, 0};
    static const ConsonantShape n{{{300, 1650, 2700, 4300, 5200}, {70, 300, 300, 350, 400}}, 0.28, 0.05, 0.04, 0};
    static const ConsonantShape m{{{300, 1100, 2600, 4300, 5200}, {70, 300, 300, 350, 400}}, 0.28, 0.05, 0.04, 0};
    static const ConsonantShape y{{{320, 2700, 3400, 4300, 5200}, {80, 150, 220, 300, 350}}, 0.7, 0.03, 0.07, 0};
    static const ConsonantShape w{{{330, 700, 2500, 4300, 5200}, {80, 120, 250, 300, 350}}, 0.6, 0.03, 0.07, 0};
    // Level 0.04 almost mutes the voice for the 30 ms closure, which lets the burst stand out.
    static const ConsonantShape d{{{350, 1900, 2900, 4300, 5200}, {100, 180, 260, 300, 350}}, 0.04, 0.03, 0.04, 3800};
    static const ConsonantShape b{{{300, 850, 2400, 4300, 5200}, {100, 150, 260, 300, 350}}, 0.04, 0.03, 0.045, 1100};
    switch (c) {
        case Consonant::None: return none;
        case Consonant::L: return l;
        case Consonant::N: return n;
        case Consonant::M: return m;
        case Consonant::Y: return y;
        case Consonant::W: return w;
        case Consonant::D: return d;
        case Consonant::B: return b;
    }
    return none;
}

}  // namespace gen_audio
