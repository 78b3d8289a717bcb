// The dances: every character's animation controller parses, uses only
// properties the engine knows, keeps its keys in order, stays in step with
// the 120 BPM music, and shows exactly one pose picture at any moment.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "tools/art_png.h"

namespace {

using nlohmann::json;

// Reads the dance files as plain JSON and checks their rules without the engine's own decoder.
// Each test loads a controller with load_dance, makes sure it parsed, then takes the clip that
// defaultClip names. The first test checks the keys of each curve, the second replays the pose
// switches with held_value, and the third compares the dances with each other. held_value relies
// on the ascending key order that the first test checks.
constexpr int kCharacters = 112;
const std::set<std::string> kProperties = {"anchoredPosition.x",
                                           "anchoredPosition.y",
                                           "localScale.x",
                                           "localScale.y",
                                           "rotation",
                                           "active",
                                           "color.r",
                                           "color.g",
                                           "color.b",
                                           "color.a",
                                           "sprite"};
// These curves jump from key to key instead of blending, so the check for a seamless loop end
// leaves them out.
const std::set<std::string> kStepped = {"active", "sprite"};
const char* const kPoses[] = {"Image1", "Image2", "Image3", "Image4"};

json load_dance(int c) {
    const auto path = art_test::kContent / "Animations" / "Clips" / (std::to_string(c) + ".anim.json");
    std::ifstream in(path);
    EXPECT_TRUE(in.good()) << "missing " << path;
    // With exceptions off, a missing or malformed file gives a discarded value instead of a throw.
    // Callers must check is_discarded() before they index the result.
    return json::parse(in, nullptr, /*allow_exceptions=*/false);
}

// The value a stepped curve holds at time t.
double held_value(const json& keys, double t) {
    // The last key at or before t wins, which needs ascending keys. With keys [0, 1] and [0.5, 0]
    // the value is 1 at 0.25 and 0 from 0.5 on. Before the first key it stays 0, which counts as
    // hidden.
    double v = 0;
    for (const auto& k : keys) {
        if (k[0].get<double>() <= t) v = k[1].get<double>();
    }
    return v;
}

// Returns a reference into the controller, so the controller must outlive it. If no clip matches,
// the result is a static null value, which callers detect with is_object().
const json& default_clip(const json& controller) {
    static const json none;
    for (const auto& clip : controller["clips"]) {
        if (clip.value("name", "") == controller.value("defaultClip", "")) return clip;
    }
    return none;
}

TEST(ArtDances, EveryDanceIsAWellFormedLoopInStepWithTheMusic) {
    for (int c = 1; c <= kCharacters; ++c) {
        SCOPED_TRACE("dance " + std::to_string(c));
        const json controller = load_dance(c);
        ASSERT_FALSE(controller.is_discarded()) << "does not parse";
        const json& clip = default_clip(controller);
        ASSERT_TRUE(clip.is_object()) << "defaultClip names no clip";
        const double length = clip["length"].get<double>();
        // A whole number of 4/4 bars at 120 BPM: 2 s each.
        EXPECT_TRUE(length == 2.0 || length == 4.0) << "length " << length;
        EXPECT_TRUE(clip["loop"].get<bool>());
        ASSERT_FALSE(clip["curves"].empty());
        for (const auto& curve : clip["curves"]) {
            const std::string property = curve["property"].get<std::string>();
            SCOPED_TRACE(curve["path"].get<std::string>() + " " + property);
            EXPECT_TRUE(kProperties.count(property)) << "unknown property";
            const json& keys = curve["keys"];
            ASSERT_FALSE(keys.empty());
            // Starts below zero so that a first key at 0 passes the strict comparison; two keys at
            // the same time fail it.
            double previous = -1;
            for (const auto& k : keys) {
                // Entry 0 is the time and entry 1 the value. The shape is checked first because
                // the lines below index into the key.
                ASSERT_TRUE(k.is_array() && (k.size() == 2 || k.size() == 4)) << k.dump();
                const double t = k[0].get<double>();
                EXPECT_GT(t, previous) << "keys not ascending";
                EXPECT_GE(t, 0);
                EXPECT_LE(t, length + 1e-9);
                previous = t;
            }
            if (property == "active") {
                // Pose changes land on the music's grid of half beats (0.25 s).
                for (const auto& k : keys) {
                    // A key at 0.75 s gives 3 and passes; one at 0.3 s gives 1.2, which is 0.2
                    // away from a whole number, and fails.
                    const double halves = k[0].get<double>() / 0.25;
                    EXPECT_NEAR(halves, std::round(halves), 1e-6) << "pose change off the beat at " << k[0];
                }
            }
            if (!kStepped.count(property)) {
                // The loop wraps without a jump.
                EXPECT_NEAR(keys.front()[1].get<double>(), keys.back()[1].get<double>(), 1e-6);
                EXPECT_NEAR(keys.back()[0].get<double>(), length, 1e-9);
            }
        }
    }
}

// The play screen hides the four pose pictures before the dance starts, so
// the dance must switch them itself: each has a key at 0, and at every
// moment exactly one is shown.
TEST(ArtDances, ExactlyOnePosePictureIsShownAtEveryMoment) {
    for (int c = 1; c <= kCharacters; ++c) {
        SCOPED_TRACE("dance " + std::to_string(c));
        const json controller = load_dance(c);
        ASSERT_FALSE(controller.is_discarded());
        const json& clip = default_clip(controller);
        ASSERT_TRUE(clip.is_object());
        std::map<std::string, json> active;
        std::set<double> times;
        for (const auto& curve : clip["curves"]) {
            if (curve["property"] != "active") continue;
            active[curve["path"].get<std::string>()] = curve["keys"];
            // Held values change only at keys, so testing the key times of all the curves covers
            // every moment between them as well.
            for (const auto& k : curve["keys"]) times.insert(k[0].get<double>());
        }
        std::set<int> shown_ever;
        for (int p = 0; p < 4; ++p) {
            // Checked before active is indexed, since operator[] on a map would quietly add an
            // empty entry for a missing pose.
            ASSERT_TRUE(active.count(kPoses[p])) << kPoses[p] << " is never switched";
            EXPECT_EQ(active[kPoses[p]].front()[0].get<double>(), 0.0) << kPoses[p] << " has no key at 0";
        }
        for (double t : times) {
            int shown = 0;
            for (int p = 0; p < 4; ++p) {
                if (held_value(active[kPoses[p]], t) > 0.5) {
                    ++shown;
                    shown_ever.insert(p);
                }
            }
            EXPECT_EQ(shown, 1) << "at " << t << " s";
        }
        // A dance that holds one pose throughout would satisfy the exactly-one check, so at least
        // two different poses must have appeared.
        EXPECT_GE(shown_ever.size(), 2u) << "the dance never changes pose";
    }
}

TEST(ArtDances, DancesVaryBetweenCharacters) {
    std::set<std::string> distinct;
    std::set<double> lengths;
    for (int c = 1; c <= kCharacters; ++c) {
        const json controller = load_dance(c);
        ASSERT_FALSE(controller.is_discarded());
        // The parsed controller is written out again, so differences in whitespace or key order do
        // not make two dances distinct.
        distinct.insert(controller.dump());
        lengths.insert(default_clip(controller)["length"].get<double>());
    }
    EXPECT_GT(distinct.size(), 80u);
    // Together with the lengths the first test allows, this means both 2 s and 4 s occur.
    EXPECT_EQ(lengths.size(), 2u) << "both one-bar and two-bar loops are used";
}

}  // namespace
