#include "dance.h"

#include <array>
#include <cmath>
#include <map>
#include <string>

#include "character_look.h"
#include "character_pose.h"

namespace gen_art {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

namespace {

constexpr double kPi = 3.14159265358979323846;

// One step of a dance: a stretch of time in one pose, with a hop of some
// height, a lean (degrees, counter-clockwise) and a sideways offset.
struct Step {
    double seconds;
    int pose;
    double hop;
    double lean;
    double x;
};

enum class Move { Bounce, Sway, Hop, Wiggle, Stomp };
constexpr int kMoveCount = 5;

struct DanceParams {
    double length;  // 2 s (one bar) or 4 s (two bars)
    Move move;
    double bob, squash, sway, step_x;
    int pattern;
};

DanceParams params_for(int number) {
    const auto h = [&](unsigned salt) { return mix_hash(static_cast<unsigned long long>(number), 200 + salt); };
    DanceParams p;
    p.length = (h(1) % 3 == 0) ? 4.0 : 2.0;
    p.move = static_cast<Move>((number + h(2) % 2) % kMoveCount);
    p.bob = 16 + static_cast<double>(h(3) % 21);
    p.squash = 0.05 + (h(4) % 8) / 100.0;
    p.sway = 4 + static_cast<double>(h(5) % 7);
    p.step_x = 12 + static_cast<double>(h(6) % 19);
    p.pattern = static_cast<int>(h(7) % 6);
    return p;
}

// Pose orders for dances that change pose once per beat, one bar each.
constexpr std::array<std::array<int, 4>, 6> kBarPatterns = {{
    {0, 1, 0, 2},
    {1, 2, 1, 3},
    {0, 3, 0, 3},
    {1, 0, 2, 3},
    {3, 1, 3, 2},
    {0, 1, 2, 3},
}};

double lean_for(int pose, double sway) { return pose == 1 ? sway : pose == 2 ? -sway : 0; }

std::vector<Step> steps_for(const DanceParams& p) {
    std::vector<Step> steps;
    const int beats = static_cast<int>(p.length / kBeatSeconds);
    for (int b = 0; b < beats; ++b) {
        const int bar_beat = b % 4;
        const bool second_bar = b >= 4;
        switch (p.move) {
            case Move::Bounce: {
                int pose = kBarPatterns[p.pattern][bar_beat];
                if (second_bar) pose = kBarPatterns[(p.pattern + 3) % kBarPatterns.size()][bar_beat];
                steps.push_back({kBeatSeconds, pose, p.bob, lean_for(pose, p.sway * 0.5), 0});
                break;
            }
            case Move::Sway: {
                int pose = (b % 2 == 0) ? 1 : 2;
                if (second_bar && bar_beat == 3) pose = 3;
                steps.push_back({kBeatSeconds, pose, p.bob * 0.4, lean_for(pose, p.sway), 0});
                break;
            }
            case Move::Hop: {
                const bool air = b % 2 == 1;
                const int ground_pose = (b / 2) % 3;  // idle, lean left, lean right
                steps.push_back({kBeatSeconds, air ? 3 : ground_pose, air ? p.bob * 2.0 : p.bob * 0.3,
                                 air ? 0 : lean_for(ground_pose, p.sway * 0.5), 0});
                break;
            }
            case Move::Wiggle:
                for (int half = 0; half < 2; ++half) {
                    int pose = half == 0 ? 1 : 2;
                    if (bar_beat == 3 && half == 1) pose = 3;
                    const double side = pose == 1 ? -1 : pose == 2 ? 1 : 0;
                    steps.push_back({kBeatSeconds / 2, pose, p.bob * 0.5, lean_for(pose, p.sway), side * p.step_x});
                }
                break;
            case Move::Stomp: {
                int pose = (b % 2 == 0) ? 1 : 2;
                if (bar_beat == 3) pose = second_bar || p.length == 2.0 ? 3 : 0;
                const double side = pose == 1 ? -1 : pose == 2 ? 1 : 0;
                steps.push_back({kBeatSeconds, pose, p.bob * 0.6, lean_for(pose, p.sway * 0.4), side * p.step_x});
                break;
            }
        }
    }
    return steps;
}

double round3(double v) {
    const double r = std::round(v * 1000) / 1000;
    return r == 0 ? 0 : r;  // no "-0"
}

json key(double t, double v) { return json::array({round3(t), round3(v)}); }
json key(double t, double v, double in, double out) {
    return json::array({round3(t), round3(v), round3(in), round3(out)});
}

json curve(const std::string& path, const std::string& property, json keys) {
    return {{"path", path}, {"property", property}, {"keys", std::move(keys)}};
}

// Hops as half-sine arcs: a sharp turn at each landing (separate in and out
// tangents), a flat top in the middle of the step.
json bob_keys(const std::vector<Step>& steps) {
    json keys = json::array();
    double t = 0;
    double incoming = steps.back().hop * kPi / steps.back().seconds;
    for (const Step& s : steps) {
        const double slope = s.hop * kPi / s.seconds;
        keys.push_back(key(t, 0, -incoming, slope));
        keys.push_back(key(t + s.seconds / 2, s.hop, 0, 0));
        incoming = slope;
        t += s.seconds;
    }
    // The loop lands where it started.
    keys.push_back(key(t, 0, -incoming, steps.front().hop * kPi / steps.front().seconds));
    return keys;
}

// Squash at every landing, a little stretch on the way up, rest in the air.
std::pair<json, json> squash_keys(const std::vector<Step>& steps, double squash, double length) {
    std::map<double, double> amount;  // time -> squash amount (+ wide, - tall)
    double t = 0;
    double previous_hop = steps.back().hop;
    for (const Step& s : steps) {
        // A landing squashes by the bigger of the hop it ends and the one it starts.
        const double k = squash * std::min(1.0, std::max(previous_hop, s.hop) / 30.0);
        previous_hop = s.hop;
        amount[t] = k;
        amount.emplace(t + s.seconds * 0.25, -k * 0.35);
        amount.emplace(t + s.seconds * 0.5, 0);
        amount.emplace(t + s.seconds * 0.8, 0);
        t += s.seconds;
    }
    amount[length] = amount[0];
    json x = json::array(), y = json::array();
    for (const auto& [time, a] : amount) {
        if (time > length) continue;
        x.push_back(key(time, 1 + a));
        y.push_back(key(time, 1 - a));
    }
    return {x, y};
}

// A value held by each step, keyed at the middle of the step. The value at
// 0 and at the end is halfway between the last and first step, so the loop
// seam is smooth.
json mid_step_keys(const std::vector<Step>& steps, double length, double Step::*value) {
    json keys = json::array();
    double t = 0;
    for (const Step& s : steps) {
        keys.push_back(key(t + s.seconds * 0.5, s.*value));
        t += s.seconds;
    }
    const double seam = (steps.back().*value + steps.front().*value) / 2;
    keys.insert(keys.begin(), key(0, seam));
    keys.push_back(key(length, seam));
    return keys;
}

// Stepped on/off keys for the four pose pictures; all four get a key at 0
// because the play screen hides them before the dance starts.
std::array<json, kDancePoseCount> pose_keys(const std::vector<Step>& steps) {
    std::array<json, kDancePoseCount> keys;
    for (auto& k : keys) k = json::array();
    double t = 0;
    int shown = -1;
    for (const Step& s : steps) {
        if (s.pose != shown) {
            for (int p = 0; p < kDancePoseCount; ++p) {
                const bool was = p == shown, now = p == s.pose;
                if (shown < 0 || was != now) keys[p].push_back(key(t, now ? 1 : 0));
            }
            shown = s.pose;
        }
        t += s.seconds;
    }
    return keys;
}

bool any_sideways(const std::vector<Step>& steps) {
    for (const Step& s : steps) {
        if (s.x != 0) return true;
    }
    return false;
}

}  // namespace

json dance_for(int number) {
    const DanceParams p = params_for(number);
    const std::vector<Step> steps = steps_for(p);
    json curves = json::array();
    curves.push_back(curve("", "anchoredPosition.y", bob_keys(steps)));
    if (any_sideways(steps))
        curves.push_back(curve("", "anchoredPosition.x", mid_step_keys(steps, p.length, &Step::x)));
    auto [sx, sy] = squash_keys(steps, p.squash, p.length);
    curves.push_back(curve("", "localScale.x", std::move(sx)));
    curves.push_back(curve("", "localScale.y", std::move(sy)));
    curves.push_back(curve("", "rotation", mid_step_keys(steps, p.length, &Step::lean)));
    auto poses = pose_keys(steps);
    for (int i = 0; i < kDancePoseCount; ++i) {
        curves.push_back(curve("Image" + std::to_string(i + 1), "active", std::move(poses[i])));
    }
    json clip = {{"name", "dance"}, {"length", p.length}, {"loop", true}, {"curves", std::move(curves)}};
    return {{"defaultClip", "dance"}, {"clips", json::array({std::move(clip)})}};
}

namespace {

// One curve per line keeps the files easy to read and diff.
std::string format_controller(const json& controller) {
    std::string out = "{\n  \"defaultClip\": " + controller["defaultClip"].dump() + ",\n  \"clips\": [\n";
    const auto& clips = controller["clips"];
    for (size_t c = 0; c < clips.size(); ++c) {
        const auto& clip = clips[c];
        out += "    {\n      \"name\": " + clip["name"].dump() + ",\n      \"length\": " + clip["length"].dump() +
               ",\n      \"loop\": " + clip["loop"].dump() + ",\n      \"curves\": [\n";
        const auto& curves = clip["curves"];
        for (size_t i = 0; i < curves.size(); ++i) {
            out += "        " + curves[i].dump() + (i + 1 < curves.size() ? ",\n" : "\n");
        }
        out += std::string("      ]\n    }") + (c + 1 < clips.size() ? ",\n" : "\n");
    }
    out += "  ]\n}\n";
    return out;
}

}  // namespace

std::vector<Job> dance_jobs(const fs::path& content_dir) {
    std::vector<Job> jobs;
    for (int c = 1; c <= kCharacterCount; ++c) {
        jobs.push_back({"dance " + std::to_string(c), [=] {
                            write_output(content_dir / "Animations" / "Clips" / (std::to_string(c) + ".anim.json"),
                                         format_controller(dance_for(c)));
                        }});
    }
    return jobs;
}

}  // namespace gen_art
