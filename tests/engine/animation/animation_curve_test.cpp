/*
 * Checks curve evaluation against a table of values worked out by hand, then the ways of building
 * and editing keys, and last the easing functions beside the curves. A key is written {time,
 * value, in tangent, out tangent}. Between two keys the curve is a cubic that uses the out tangent
 * of the left key and the in tangent of the right one, unless it is stepped.
 */
#include "engine/animation/animation_curve.h"
#include "engine/math.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

using engine::AnimationCurve;
using engine::Keyframe;
using engine::WrapMode;

namespace {

// Changes its own copy and returns it, so a table entry can set the mode within one expression.
AnimationCurve wrapped(AnimationCurve c, WrapMode w) {
    c.wrapMode = w;
    return c;
}

// Works like wrapped(). The tangents stay in the keys but no longer matter, as each value is held
// until the next key.
AnimationCurve stepped(AnimationCurve c) {
    c.stepped = true;
    return c;
}

// One sample of one curve. Times outside the keys test the wrap mode: the loop from 1 to 3 asked
// at 8.5 is 7.5 past its start, 1.5 into a span of 2, so it gives 7.5 of 10. Ping-pong at 1.25 has
// turned back to 0.75 and gives 7.5 as well.
struct CurveCase {
    std::string name;
    AnimationCurve curve;
    float t;
    float expected;
};

// Expected values are worked out by hand from the Hermite basis
// h00 = 2s³-3s²+1, h10 = s³-2s²+s, h01 = -2s³+3s², h11 = s³-s².
const CurveCase kCases[] = {
    {"linear start", AnimationCurve::linear(0, 0, 2, 10), 0, 0},
    {"linear quarter", AnimationCurve::linear(0, 0, 2, 10), 0.5f, 2.5f},
    {"linear end", AnimationCurve::linear(0, 0, 2, 10), 2, 10},
    {"linear clamps after", AnimationCurve::linear(0, 0, 2, 10), 3, 10},
    {"linear clamps before", AnimationCurve::linear(0, 0, 2, 10), -1, 0},
    // s = 0.5, dt = 1: 0.125·1·2 + 0.5·1 = 0.75
    {"hermite unit segment", AnimationCurve({{0, 0, 0, 2}, {1, 1, 0, 0}}), 0.5f, 0.75f},
    // s = 0.25, dt = 2: 0.140625·2·2 + 0.15625·4 + (-0.046875)·2·(-1) = 1.28125
    {"hermite long segment", AnimationCurve({{0, 0, 0, 2}, {2, 4, -1, 0}}), 0.5f, 1.28125f},
    // key 1 gets (30 - 0) / (2 - 0) = 15, the ends are flat: 0.5·10 - 0.125·15
    {"auto tangents first half", AnimationCurve::smooth({{0, 0}, {1, 10}, {2, 30}}), 0.5f, 3.125f},
    // 0.5·10 + 0.125·15 + 0.5·30
    {"auto tangents second half", AnimationCurve::smooth({{0, 0}, {1, 10}, {2, 30}}), 1.5f, 21.875f},
    {"auto tangents hit the keys", AnimationCurve::smooth({{0, 0}, {1, 10}, {2, 30}}), 1, 10},
    {"ease in-out middle", AnimationCurve::easeInOut(0, 0, 1, 1), 0.5f, 0.5f},
    {"ease in-out quarter", AnimationCurve::easeInOut(0, 0, 1, 1), 0.25f, 0.15625f},
    {"constant", AnimationCurve::constant(0, 1, 3), 0.7f, 3},
    {"constant outside", AnimationCurve::constant(0, 1, 3), 5, 3},
    {"loop after the end", wrapped(AnimationCurve::linear(0, 0, 1, 10), WrapMode::Loop), 1.25f, 2.5f},
    {"loop before the start", wrapped(AnimationCurve::linear(0, 0, 1, 10), WrapMode::Loop), -0.25f, 7.5f},
    {"loop far out", wrapped(AnimationCurve::linear(1, 0, 3, 10), WrapMode::Loop), 8.5f, 7.5f},
    {"ping-pong on the way back", wrapped(AnimationCurve::linear(0, 0, 1, 10), WrapMode::PingPong), 1.25f, 7.5f},
    {"ping-pong second lap", wrapped(AnimationCurve::linear(0, 0, 1, 10), WrapMode::PingPong), 2.5f, 5},
    {"ping-pong before the start", wrapped(AnimationCurve::linear(0, 0, 1, 10), WrapMode::PingPong), -0.25f, 2.5f},
    {"stepped holds", stepped(AnimationCurve::smooth({{0, 1}, {1, 0}, {2, 1}})), 0.99f, 1},
    {"stepped switches on the key", stepped(AnimationCurve::smooth({{0, 1}, {1, 0}, {2, 1}})), 1, 0},
    {"infinite tangent steps", AnimationCurve({{0, 1, 0, std::numeric_limits<float>::infinity()}, {1, 5, 0, 0}}), 0.9f,
     1},
    {"single key", AnimationCurve({{3, 7, 0, 0}}), -10, 7},
    {"no keys", AnimationCurve(), 1, 0},
};

}  // namespace

TEST(AnimationCurveTest, EvaluatesTheTable) {
    // The name is printed on failure, since the numbers alone don't tell which row went wrong.
    for (const auto& c : kCases) EXPECT_NEAR(c.curve.evaluate(c.t), c.expected, 1e-5f) << c.name;
}

// The keys go in as 2, 0, 1 and then 1 again. Three must remain, in order of time, with the later
// value 11 at time 1.
TEST(AnimationCurveTest, AddKeyKeepsTimeOrderAndReplacesAKeyAtTheSameTime) {
    AnimationCurve c;
    c.addKey({2, 20, 0, 0});
    c.addKey({0, 0, 0, 0});
    c.addKey({1, 10, 0, 0});
    c.addKey({1, 11, 0, 0});
    ASSERT_EQ(c.keys().size(), 3u);
    EXPECT_EQ(c.keys()[0].time, 0);
    EXPECT_EQ(c.keys()[1].value, 11);
    EXPECT_EQ(c.keys()[2].time, 2);
    EXPECT_EQ(c.startTime(), 0);
    EXPECT_EQ(c.endTime(), 2);
}

TEST(AnimationCurveTest, SmoothTangentSetsOnlyTheNamedKey) {
    AnimationCurve c({{0, 0, 5, 5}, {1, 10, 9, 9}, {2, 30, 7, 7}});
    // The slope between the neighbours is (30 - 0) / (2 - 0) = 15 and goes to both sides of the
    // key; the neighbours keep their own tangents.
    c.smoothTangent(1);
    EXPECT_EQ(c.keys()[0].outTangent, 5);
    EXPECT_EQ(c.keys()[1].inTangent, 15);
    EXPECT_EQ(c.keys()[1].outTangent, 15);
    EXPECT_EQ(c.keys()[2].inTangent, 7);
    c.smoothTangent(2);  // the last key is flat
    EXPECT_EQ(c.keys()[2].inTangent, 0);
}

// The list is flat, so its length must be a multiple of four and not zero. Unlike addKey, which
// replaces, it refuses two keys at the same time.
TEST(AnimationCurveTest, KeyListGivesFourNumbersPerKey) {
    AnimationCurve c;
    std::string error;
    ASSERT_TRUE(AnimationCurve::fromKeyList({0, 0, 0, 2, 1, 1, 0, 0}, c, error)) << error;
    EXPECT_NEAR(c.evaluate(0.5f), 0.75f, 1e-6f);  // the "hermite unit segment" above

    struct Bad {
        std::vector<float> numbers;
        const char* error;
    };
    // The error string is shared by the rounds, but each expected text is different, so a message
    // left from the round before can't match.
    for (const Bad& b : {Bad{{}, "got 0 numbers"}, Bad{{0, 1, 0}, "got 3 numbers"},
                         Bad{{0, 1, 0, 0, 0, 2, 0, 0}, "key 2 is not later"}}) {
        EXPECT_FALSE(AnimationCurve::fromKeyList(b.numbers, c, error));
        EXPECT_NE(error.find(b.error), std::string::npos) << error;
    }
}

namespace {

// The ease-in-out curve and the engine's smoothstep are one easing: scroll
// snapping and curve-driven tweens must not drift apart.
TEST(EasingTest, EaseInOutCurveIsSmoothstepAndCubicsMeetTheirEnds) {
    const auto curve = engine::AnimationCurve::easeInOut(0, 0, 1, 1);
    // Includes both ends and points on either side of the middle, where two differing easings
    // would show it.
    for (float t : {0.f, 0.1f, 0.25f, 0.5f, 0.8f, 1.f})
        EXPECT_NEAR(curve.evaluate(t), engine::smoothstep(t), 1e-5f) << t;
    // Halfway, ease-out gives 1 - 0.5³ = 0.875 and ease-in gives 0.5³ = 0.125, mirror images of
    // each other.
    EXPECT_FLOAT_EQ(engine::easeOutCubic(0.5f), 0.875f);
    EXPECT_FLOAT_EQ(engine::easeInCubic(0.5f), 0.125f);
    EXPECT_FLOAT_EQ(engine::easeOutCubic(1.f), 1.f);
    EXPECT_FLOAT_EQ(engine::easeInCubic(0.f), 0.f);
}

// The velocity is passed by reference and carries the motion from one call to the next, so the
// same variable must be used throughout. The 200 steps of 1/60 s make about 3.3 s, many times the
// smoothing time of 0.2 s.
TEST(EasingTest, SmoothDampReachesItsTargetWithoutOvershoot) {
    float value = 0, velocity = 0;
    float highest = 0;
    for (int i = 0; i < 200; ++i) {
        value = engine::smoothDamp(value, 100, velocity, 0.2f, 1.f / 60);
        highest = std::max(highest, value);
    }
    EXPECT_NEAR(value, 100, 0.01f);
    // No tolerance here: even a tiny step past the target fails.
    EXPECT_LE(highest, 100.f);
    EXPECT_EQ(engine::smoothDamp(5, 10, velocity, 0.2f, 0), 5) << "no time passed: no movement";
}

}  // namespace
