// AnimationCurve: a value over time, given by keyframes with in and out
// tangents; between two keys the value follows a cubic Hermite segment.
// Used by animation clips and as a custom easing curve.
//
//   auto ease = engine::AnimationCurve::easeInOut(0, 0, 1, 1);
//   float v = ease.evaluate(0.25f);
//   engine::AnimationCurve bounce({{0, 0}, {0.5f, 40}, {1, 0}});   // smooth tangents
//   bounce.wrapMode = engine::WrapMode::Loop;
//
// Outside its keys the curve clamps, loops or ping-pongs (wrapMode). A
// stepped curve holds each key's value until the next key; so does a single
// segment whose out tangent (of its first key) or in tangent (of its second)
// is infinite.
//
// In a behaviour's fields a curve is the flat key list of fromKeyList():
//   void visitFields(engine::FieldVisitor& v) override { engine::curveField(v, "animCurve", animCurve); }
#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class FieldVisitor;

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope (value per second) arriving at the key
    float outTangent = 0;  // slope leaving the key
};

enum class WrapMode { Clamp, Loop, PingPong };

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in ascending time with the tangents they carry.
    AnimationCurve(std::vector<Keyframe> keys, WrapMode wrap = WrapMode::Clamp);
    // Keys given as (time, value) pairs get smooth tangents (smoothTangents()).
    static AnimationCurve smooth(const std::vector<std::pair<float, float>>& points, WrapMode wrap = WrapMode::Clamp);

    // Keys from a flat list of numbers, four per key: time, value, inTangent,
    // outTangent (how a scene gives a behaviour its easing curve, as a list of
    // floats). false with the reason when the list does not make a curve.
    static bool fromKeyList(const std::vector<float>& numbers, AnimationCurve& out, std::string& error);
    // The keys as that flat list.
    std::vector<float> toKeyList() const;

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve linear(float t0, float v0, float t1, float v1);
    // S-shaped: flat at both ends; over 0..1 it is engine::smoothstep.
    static AnimationCurve easeInOut(float t0, float v0, float t1, float v1);
    // The same value from t0 to t1.
    static AnimationCurve constant(float t0, float t1, float value);

    float evaluate(float t) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    // Inserts a key at its place in time (a key at the same time is replaced).
    void addKey(const Keyframe& key);
    // Sets both tangents of key i to the smooth value: the slope between its
    // two neighbours (Catmull-Rom); the first and last key get a flat tangent.
    void smoothTangent(std::size_t i);
    void smoothTangents() {
        for (std::size_t i = 0; i < keys_.size(); ++i) smoothTangent(i);
    }

    float startTime() const { return keys_.empty() ? 0.f : keys_.front().time; }
    float endTime() const { return keys_.empty() ? 0.f : keys_.back().time; }

    WrapMode wrapMode = WrapMode::Clamp;
    bool stepped = false;

private:
    float wrap(float t) const;
    std::vector<Keyframe> keys_;
};

// Declares a curve-valued field given as a flat key list (see fromKeyList).
// An empty list clears the curve; one that does not make a curve is logged
// and leaves the curve as it was.
void curveField(FieldVisitor& v, const char* name, AnimationCurve& curve);

}  // namespace engine
