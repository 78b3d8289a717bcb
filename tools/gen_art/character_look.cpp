/*
 * Turns a character number into a complete look by pure arithmetic, with no stored state. Shape,
 * body colour and head wear come from counting formulas that spread them over the list, while the
 * other traits come from mix_hash under different salts. The shape is set first because the eyes,
 * mouth, pattern and extras depend on it, and the eyes come before the extras and cheeks for the
 * same reason. Changing a salt, a table's order or its length changes characters that already
 * exist.
 */
#include "character_look.h"

#include <array>

namespace gen_art {

unsigned long long mix_hash(unsigned long long value, unsigned long long salt) {
    // Unsigned overflow wraps by definition, and the mix relies on it. The added constant keeps
    // value 0 with salt 0 from ending up as 0.
    unsigned long long z = value * 0x9e3779b97f4a7c15ULL + salt * 0xbf58476d1ce4e5b9ULL + 0x94d049bb133111ebULL;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

namespace {

constexpr std::array<Rgb, 18> kBodyColours = {
    hex(0xff7eb6), hex(0x4fc3f7), hex(0xffd93d), hex(0x4cd38a), hex(0xb57cf2), hex(0xff9f43),
    hex(0x2ec4b6), hex(0xff5a5f), hex(0x7c6cf2), hex(0xa3e048), hex(0xe86ad8), hex(0xffb38a),
    hex(0x4d7cfe), hex(0x9be8c8), hex(0xc5b3ff), hex(0xc98b5e), hex(0xa9c3d9), hex(0xf6e7c8),
};

constexpr std::array<Rgb, 12> kWearColours = {
    hex(0xe63946), hex(0x3a86ff), hex(0xffbe0b), hex(0x8338ec), hex(0xff006e), hex(0x06d6a0),
    hex(0xfb5607), hex(0x118ab2), hex(0xffd166), hex(0xef476f), hex(0x2a9d8f), hex(0x9b5de5),
};

// Shapes that already have their own features pick their face from a
// short list that suits them.
EyeStyle eyes_for(BodyShape shape, unsigned long long h) {
    // Big is listed twice, so it comes up for two remainders out of seven.
    constexpr std::array<EyeStyle, 7> general = {EyeStyle::Big,     EyeStyle::Oval, EyeStyle::Sleepy, EyeStyle::Lashes,
                                                 EyeStyle::Sparkly, EyeStyle::Dots, EyeStyle::Big};
    switch (shape) {
        case BodyShape::Robot: return (h % 3 == 0) ? EyeStyle::Big : EyeStyle::Screen;
        case BodyShape::Monster:
        case BodyShape::Blob:
        case BodyShape::Ghost:
            // One remainder in three gives Cyclops; otherwise the break leads to the general list.
            if (h % 3 == 0) return EyeStyle::Cyclops;
            break;
        default: break;
    }
    return general[h % general.size()];
}

MouthStyle mouth_for(BodyShape shape, unsigned long long h) {
    constexpr std::array<MouthStyle, 6> general = {MouthStyle::Smile, MouthStyle::OpenSmile, MouthStyle::Tongue,
                                                   MouthStyle::Smile, MouthStyle::Grin,      MouthStyle::CatW};
    switch (shape) {
        case BodyShape::Bird: return MouthStyle::Beak;
        case BodyShape::Cat: return (h % 2) ? MouthStyle::CatW : MouthStyle::Tongue;
        case BodyShape::Monster: return (h % 2) ? MouthStyle::Fang : MouthStyle::Grin;
        default: return general[h % general.size()];
    }
}

Pattern pattern_for(BodyShape shape, unsigned long long h) {
    if (shape == BodyShape::Robot) return Pattern::Panel;
    constexpr std::array<Pattern, 6> options = {Pattern::Plain, Pattern::Belly,   Pattern::Spots,
                                                Pattern::Belly, Pattern::Stripes, Pattern::Freckles};
    return options[h % options.size()];
}

}  // namespace

CharacterLook look_for(int number) {
    CharacterLook look;
    look.number = number;
    // Zero and negative numbers count as position 0 here, but the hashes below still use the
    // number itself.
    const int i = number > 0 ? number - 1 : 0;
    // Shape cycles so neighbours in the list never share a shape; the colour
    // step makes (shape, colour) unique for all 112 characters.
    look.shape = static_cast<BodyShape>(i % kBodyShapeCount);
    // The next character of the same shape is 14 further on, which adds 71, or one step back among
    // 18 colours. Number 2 gets colour 5 and number 16 gets 4, so eight rounds cannot repeat one.
    const int colour = (i * 5 + i / kBodyShapeCount) % static_cast<int>(kBodyColours.size());
    look.body = kBodyColours[colour];
    const auto h = [&](unsigned salt) { return mix_hash(static_cast<unsigned long long>(number), salt); };
    // The offset is 3 to 14, so the accent starts from a different entry than the body.
    look.accent = kBodyColours[(colour + 3 + h(1) % 12) % kBodyColours.size()];
    look.accent = lighten(look.accent, 0.45);
    look.wear = kWearColours[h(2) % kWearColours.size()];
    look.wear2 = kWearColours[(h(2) + 3 + h(3) % 6) % kWearColours.size()];
    look.eyes = eyes_for(look.shape, h(4));
    look.mouth = mouth_for(look.shape, h(5));
    look.pattern = pattern_for(look.shape, h(6));
    // Head wear walks through every kind as the number grows, offset per
    // shape, so each kind appears on many different bodies.
    constexpr int kHeadKinds = 13;
    look.head = static_cast<HeadWear>((i / kBodyShapeCount * 5 + i * 3 + 1) % kHeadKinds);
    if (look.shape == BodyShape::Ghost && h(7) % 2 == 0) look.head = HeadWear::Halo;
    constexpr std::array<Extra, 7> extras = {Extra::None,   Extra::Glasses, Extra::None,   Extra::Scarf,
                                             Extra::Bowtie, Extra::None,    Extra::Glasses};
    look.extra = extras[h(8) % extras.size()];
    if (look.eyes == EyeStyle::Screen || look.eyes == EyeStyle::Cyclops) {
        // This swap has to come before the low-face test: a robot with Screen eyes and Glasses
        // gets Bowtie here and None below.
        if (look.extra == Extra::Glasses) look.extra = Extra::Bowtie;
    }
    // Bodies whose face sits low have no neck for a scarf or bow tie; robots
    // wear their chest panel there.
    const bool low_face = look.shape == BodyShape::Cloud || look.shape == BodyShape::Frog ||
                          look.shape == BodyShape::Drop || look.shape == BodyShape::Blob ||
                          look.shape == BodyShape::Robot;
    if (low_face && (look.extra == Extra::Scarf || look.extra == Extra::Bowtie)) {
        look.extra = Extra::None;
    }
    // Gives 0.92 up to just under 1.10 for the width, and up to just under 1.08 for the height.
    look.width_scale = 0.92 + (h(9) % 1000) / 1000.0 * 0.18;
    look.height_scale = 0.92 + (h(10) % 1000) / 1000.0 * 0.16;
    look.cheeks = look.eyes != EyeStyle::Screen && h(11) % 5 != 0;
    return look;
}

}  // namespace gen_art
