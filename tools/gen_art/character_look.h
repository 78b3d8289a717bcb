// What makes one character look like itself: body shape, colours, face,
// pattern and accessories, all derived from the character number alone so
// every build draws the same 112 characters.
#pragma once

#include "rgb.h"

namespace gen_art {

inline constexpr int kCharacterCount = 112;

enum class BodyShape { Ball, Blob, Bean, Robot, Star, Cat, Monster, Bird, Ghost, Bunny, Drop, Cloud, Frog, Bear };
inline constexpr int kBodyShapeCount = 14;

enum class EyeStyle { Big, Oval, Sleepy, Cyclops, Lashes, Screen, Sparkly, Dots };
enum class MouthStyle { Smile, CatW, OpenSmile, Fang, Tongue, Grin, Beak };
enum class Pattern { Plain, Belly, Spots, Stripes, Freckles, Panel };
enum class HeadWear {
    None,
    TopHat,
    PartyHat,
    Crown,
    Bow,
    Headphones,
    Antennae,
    Beanie,
    Flower,
    Cap,
    Propeller,
    Sprout,
    Halo
};
enum class Extra { None, Glasses, Scarf, Bowtie };

struct CharacterLook {
    int number = 1;
    BodyShape shape = BodyShape::Ball;
    Rgb body;    // main fill
    Rgb accent;  // belly, spots, inner ears
    Rgb wear;    // hats, scarves, bows
    Rgb wear2;   // second colour of accessories (bands, pompoms)
    EyeStyle eyes = EyeStyle::Big;
    MouthStyle mouth = MouthStyle::Smile;
    Pattern pattern = Pattern::Plain;
    HeadWear head = HeadWear::None;
    Extra extra = Extra::None;
    double width_scale = 1;  // body proportions, about 0.9 .. 1.1
    double height_scale = 1;
    bool cheeks = true;
};

// number is 1..kCharacterCount (other numbers still give a valid look).
CharacterLook look_for(int number);

// Stable 64-bit mix of a number and a salt (splitmix64).
unsigned long long mix_hash(unsigned long long value, unsigned long long salt);

}  // namespace gen_art
