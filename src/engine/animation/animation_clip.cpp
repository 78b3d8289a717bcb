/*
 * Translates between property names and enum values through one table, and turns elapsed playing
 * time into a time within the clip, which spriteIndexAt() can then look up among a curve's sprite
 * keys.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct PropertyName {
    AnimatedProperty property;
    const char* name;
};

// Serves the lookups in both directions and the list for error messages; a property without a row
// here cannot be named in a file.
constexpr PropertyName kProperties[] = {
    {AnimatedProperty::AnchoredPositionX, "anchoredPosition.x"},
    {AnimatedProperty::AnchoredPositionY, "anchoredPosition.y"},
    {AnimatedProperty::LocalScaleX, "localScale.x"},
    {AnimatedProperty::LocalScaleY, "localScale.y"},
    {AnimatedProperty::Rotation, "rotation"},
    {AnimatedProperty::Active, "active"},
    {AnimatedProperty::ColorR, "color.r"},
    {AnimatedProperty::ColorG, "color.g"},
    {AnimatedProperty::ColorB, "color.b"},
    {AnimatedProperty::ColorA, "color.a"},
    {AnimatedProperty::Sprite, "sprite"},
};

}  // namespace

std::optional<AnimatedProperty> animatedPropertyNamed(std::string_view name) {
    for (auto& p : kProperties)
        if (name == p.name) return p.property;
    return std::nullopt;
}

const char* animatedPropertyName(AnimatedProperty property) {
    for (auto& p : kProperties)
        if (p.property == property) return p.name;
    return "?";
}

std::string animatedPropertyNames() {
    std::string out;
    for (auto& p : kProperties) out += (out.empty() ? "" : ", ") + std::string(p.name);
    return out;
}

int ClipCurve::spriteIndexAt(float t) const {
    // Finds the first key later than t and steps one back, so `sprites` must be sorted by time.
    // With keys at 0, 0.5 and 1, t = 0.5 gives index 1.
    auto it = std::upper_bound(sprites.begin(), sprites.end(), t,
                               [](float x, const SpriteKey& k) { return x < k.time; });
    return static_cast<int>(it - sprites.begin()) - 1;
}

float AnimationClip::localTime(double elapsed) const {
    if (length <= 0) return 0;
    if (!loop) return static_cast<float>(std::clamp(elapsed, 0.0, static_cast<double>(length)));
    double t = std::fmod(elapsed, static_cast<double>(length));
    // fmod() keeps the sign of elapsed, which can turn negative at a negative speed: length 2 and
    // elapsed -0.5 give -0.5, then 1.5.
    if (t < 0) t += length;
    return static_cast<float>(t);
}

}  // namespace engine
