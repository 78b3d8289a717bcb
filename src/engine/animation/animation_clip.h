// AnimationClip: one named movement of an animation controller: curves that
// drive properties of the animated object and its descendants over the
// clip's length (see docs/animation-format.md).
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_curve.h"

namespace engine {

// What a curve drives on its target object.
enum class AnimatedProperty {
    AnchoredPositionX,
    AnchoredPositionY,
    LocalScaleX,
    LocalScaleY,
    Rotation,
    Active,  // stepped: value > 0.5 is active
    ColorR,  // of the object's Graphic
    ColorG,
    ColorB,
    ColorA,
    Sprite,  // stepped: the texture of the object's Image
};

// The property of a file's property name ("anchoredPosition.y"), if any.
std::optional<AnimatedProperty> animatedPropertyNamed(std::string_view name);
const char* animatedPropertyName(AnimatedProperty property);
// The comma-separated list of every property name, for error messages.
std::string animatedPropertyNames();
inline bool isStepped(AnimatedProperty p) { return p == AnimatedProperty::Active || p == AnimatedProperty::Sprite; }

// A sprite key: from `time` on, the picture at `picture` ("P" or "P#i").
struct SpriteKey {
    float time = 0;
    std::string picture;
};

struct ClipCurve {
    std::string path;  // slash-joined child names below the animated object; "" is the object
    AnimatedProperty property = AnimatedProperty::AnchoredPositionX;
    AnimationCurve curve;            // numeric properties (and active)
    std::vector<SpriteKey> sprites;  // the sprite property

    // Index of the sprite key in force at t (-1 before the first key).
    int spriteIndexAt(float t) const;
};

struct AnimationClip {
    std::string name;
    float length = 0;  // seconds
    bool loop = false;
    std::vector<ClipCurve> curves;

    // The time inside the clip after `elapsed` seconds of playing: wrapped
    // when the clip loops, else held at its end (and at 0 before the start).
    float localTime(double elapsed) const;
    // Whether a clip that does not loop has reached its end.
    bool finished(double elapsed) const { return !loop && elapsed >= length; }
};

}  // namespace engine
