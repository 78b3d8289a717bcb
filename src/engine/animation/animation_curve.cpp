/*
 * Builds keyframe curves and evaluates them. Times outside the keys are first mapped back into
 * range by wrap(), then evaluate() finds the segment by binary search and blends its two keys.
 * That search relies on keys in ascending time, which fromKeyList() checks and addKey() preserves,
 * while the constructor takes its list as given. curveField() connects a curve to the field
 * visitor through its flat number list.
 */
#include "engine/animation/animation_curve.h"

#include <algorithm>
#include <cmath>

#include "engine/fields.h"
#include "engine/log.h"

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys, WrapMode wrap) : wrapMode(wrap), keys_(std::move(keys)) {}

AnimationCurve AnimationCurve::smooth(const std::vector<std::pair<float, float>>& points, WrapMode wrap) {
    std::vector<Keyframe> keys;
    for (auto [t, v] : points) keys.push_back({t, v, 0, 0});
    AnimationCurve c(std::move(keys), wrap);
    // Runs once all keys are in place, because each inner key's tangent depends on both
    // neighbours.
    c.smoothTangents();
    return c;
}

bool AnimationCurve::fromKeyList(const std::vector<float>& numbers, AnimationCurve& out, std::string& error) {
    if (numbers.empty() || numbers.size() % 4 != 0) {
        error = "a curve is a list of keys, four numbers each (time, value, inTangent, outTangent); got " +
                std::to_string(numbers.size()) + " numbers";
        return false;
    }
    std::vector<Keyframe> keys;
    for (std::size_t i = 0; i < numbers.size(); i += 4) {
        Keyframe k{numbers[i], numbers[i + 1], numbers[i + 2], numbers[i + 3]};
        // The negated comparison rejects equal times, and also a NaN time once there is a key
        // before it.
        if (!keys.empty() && !(k.time > keys.back().time)) {
            error = "key " + std::to_string(i / 4 + 1) + " is not later than the key before it";
            return false;
        }
        keys.push_back(k);
    }
    out = AnimationCurve(std::move(keys));
    return true;
}

std::vector<float> AnimationCurve::toKeyList() const {
    std::vector<float> numbers;
    numbers.reserve(keys_.size() * 4);
    for (const Keyframe& k : keys_) numbers.insert(numbers.end(), {k.time, k.value, k.inTangent, k.outTangent});
    return numbers;
}

void curveField(FieldVisitor& v, const char* name, AnimationCurve& curve) {
    const std::vector<float> before = curve.toKeyList();
    std::vector<float> numbers = before;
    v.field(name, numbers);
    // An unchanged list leaves the curve untouched, so a visitor that only reads costs no rebuild.
    if (numbers == before) return;
    if (numbers.empty()) {  // no curve
        curve = AnimationCurve();
        return;
    }
    std::string error;
    AnimationCurve parsed;
    if (!AnimationCurve::fromKeyList(numbers, parsed, error)) {
        log::error("field '{}': {}", name, error);
        return;
    }
    // The flat list carries keys only, so the wrap mode and stepping are copied over or they would
    // fall back to their defaults.
    parsed.wrapMode = curve.wrapMode;
    parsed.stepped = curve.stepped;
    curve = std::move(parsed);
}

AnimationCurve AnimationCurve::linear(float t0, float v0, float t1, float v1) {
    // Both ends share one slope, which makes the cubic a straight line: (0, 0) to (2, 10) gives 5.
    // Equal times would divide by zero, so they get 0.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::easeInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

void AnimationCurve::addKey(const Keyframe& key) {
    // Finds the first key not earlier than the new one, which is either the key to replace or the
    // place to insert before.
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (it != keys_.end() && it->time == key.time) *it = key;
    else keys_.insert(it, key);
}

void AnimationCurve::smoothTangent(std::size_t i) {
    std::size_t n = keys_.size();
    if (i >= n) return;
    float slope = 0;
    if (i > 0 && i + 1 < n) {
        float dt = keys_[i + 1].time - keys_[i - 1].time;
        // Uneven spacing is allowed for by dividing by the whole span: neighbours (0, 0) and (3,
        // 30) give slope 10.
        slope = dt != 0 ? (keys_[i + 1].value - keys_[i - 1].value) / dt : 0.f;
    }
    keys_[i].inTangent = keys_[i].outTangent = slope;
}

float AnimationCurve::wrap(float t) const {
    float t0 = startTime(), t1 = endTime(), d = t1 - t0;
    if (t >= t0 && t <= t1) return t;
    // A zero span has no period, and fmod by 0 would give NaN, so it clamps whatever the mode.
    if (d <= 0 || wrapMode == WrapMode::Clamp) return std::clamp(t, t0, t1);
    if (wrapMode == WrapMode::Loop) {
        // With keys from 0 to 2, t = 5 maps to 1, and t = -0.5 leaves a negative remainder that is
        // lifted to 1.5.
        float u = std::fmod(t - t0, d);
        if (u < 0) u += d;
        return t0 + u;
    }
    // The period is there and back. With keys from 0 to 2, t = 3 lies on the way back and maps to
    // 4 - 3 = 1.
    float u = std::fmod(t - t0, 2 * d);  // ping-pong: forwards, then back
    if (u < 0) u += 2 * d;
    return t0 + (u > d ? 2 * d - u : u);
}

float AnimationCurve::evaluate(float t) const {
    if (keys_.empty()) return 0;
    if (keys_.size() == 1) return keys_.front().value;
    t = wrap(t);
    // The segment [k0, k1] that holds t: k1 is the first key later than t.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
    // Reached when t equals the last key's time, since no key is later.
    if (it == keys_.end()) return keys_.back().value;
    if (it == keys_.begin()) return keys_.front().value;
    const Keyframe& k1 = *it;
    const Keyframe& k0 = *(it - 1);
    // Tested before the blend, where an infinite tangent times a zero weight would give NaN at the
    // segment's start.
    if (stepped || !std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;
    float dt = k1.time - k0.time;
    float s = (t - k0.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    // Tangents are slopes per second while s runs from 0 to 1, so they are scaled by dt. Flat
    // tangents from (0, 0) to (1, 1) give 0.15625 at t = 0.25.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

}  // namespace engine
