/*
 * Turns the JSON text of a controller into clips and curves, and finds clips by name. decode()
 * parses the text and calls readClip() for each clip, which calls readCurve() for each curve. The
 * readers report bad data by throwing BadFile with a message that starts with the place in the
 * file, and decode() turns that into nullptr and an error text. A controller is therefore returned
 * complete or not at all.
 */
#include "engine/animation/animator_controller.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "engine/json_input.h"

namespace engine {
namespace {

using nlohmann::json;

// Carries a finished message from any depth of the readers to the one handler in decode().
struct BadFile : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string number(double v) {
    std::string s = std::to_string(v);
    // to_string() writes six decimals, so 0.5 arrives as "0.500000" and leaves as "0.5". The
    // decimal point stops the trimming, so 10 becomes "10." and then "10".
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

// Refuses keys it does not know, so that a misspelt optional key is reported instead of silently
// ignored. Callers check first that j is an object.
void onlyKeys(const json& j, std::initializer_list<const char*> allowed, const std::string& where) {
    for (auto& [key, value] : j.items()) {
        bool known = false;
        for (const char* a : allowed) known = known || key == a;
        if (!known) throw BadFile(where + ": unknown key '" + key + "'");
    }
}

float finiteNumber(const json& v, const std::string& where) {
    if (!v.is_number()) throw BadFile(where + " must be a number");
    double d = v.get<double>();
    if (!std::isfinite(d)) throw BadFile(where + " must be a finite number");
    return static_cast<float>(d);
}

ClipCurve readCurve(const json& j, const std::string& where0) {
    if (!j.is_object()) throw BadFile(where0 + ": must be an object");
    onlyKeys(j, {"path", "property", "keys"}, where0);
    ClipCurve c;
    // j is const, and operator[] on a const json must not be given a missing key, so contains()
    // comes first here and below.
    if (j.contains("path")) {
        if (!j["path"].is_string()) throw BadFile(where0 + ": \"path\" must be a text");
        c.path = j["path"].get<std::string>();
    }
    if (!j.contains("property") || !j["property"].is_string())
        throw BadFile(where0 + ": \"property\" is missing (one of " + animatedPropertyNames() + ")");
    std::string propertyName = j["property"].get<std::string>();
    // From here on messages can name the path and property as well; before this point they were
    // not yet known to be readable.
    std::string where = where0 + " (path '" + c.path + "', property '" + propertyName + "')";
    auto property = animatedPropertyNamed(propertyName);
    if (!property) throw BadFile(where + ": unknown property (one of " + animatedPropertyNames() + ")");
    c.property = *property;
    if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty())
        throw BadFile(where + ": \"keys\" must be a non-empty list of [time, value, inTangent, outTangent]");

    std::vector<Keyframe> keys;
    // Holds indices instead of setting tangents at once, because a smooth tangent needs the next
    // key too, which has not been read yet.
    std::vector<std::size_t> smooth;  // keys that gave no tangents
    const json& list = j["keys"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json& k = list[i];
        std::string at = where + ": key " + std::to_string(i + 1);
        std::size_t most = c.property == AnimatedProperty::Sprite ? 2 : 4;
        if (!k.is_array() || k.size() < 2 || k.size() > most)
            throw BadFile(at + " must be " +
                          (c.property == AnimatedProperty::Sprite
                               ? std::string("[time, picture]")
                               : std::string("[time, value] or [time, value, inTangent, outTangent]")));
        float time = finiteNumber(k[0], at + ": the time");
        // Sprite keys and numeric keys are collected in different lists, so the previous time
        // comes from whichever list this curve fills.
        float previous = c.property == AnimatedProperty::Sprite ? (c.sprites.empty() ? 0.f : c.sprites.back().time)
                                                                : (keys.empty() ? 0.f : keys.back().time);
        // The first key may have any time. Later ones must be strictly greater, compared as
        // floats, so 0.5 after 0.5 is refused; spriteIndexAt() relies on this order for its binary
        // search.
        if (i > 0 && !(time > previous))
            throw BadFile(at + ": time " + number(time) + " is not after the previous key's " + number(previous) +
                          " (times must increase)");
        if (c.property == AnimatedProperty::Sprite) {
            if (!k[1].is_string() || k[1].get<std::string>().empty())
                throw BadFile(at + ": the picture must be a resource path");
            c.sprites.push_back({time, k[1].get<std::string>()});
            continue;
        }
        Keyframe key{time, finiteNumber(k[1], at + ": the value"), 0, 0};
        // A third number sets both tangents and a fourth then replaces the outgoing one: [1, 40,
        // 5] has slope 5 on both sides, [1, 40, 5, 0] arrives with 5 and leaves flat.
        if (k.size() >= 3) key.inTangent = key.outTangent = finiteNumber(k[2], at + ": the in tangent");
        if (k.size() == 4) key.outTangent = finiteNumber(k[3], at + ": the out tangent");
        // Taken before the push, so keys.size() is the index this key is about to get.
        if (k.size() == 2) smooth.push_back(keys.size());
        keys.push_back(key);
    }
    if (c.property != AnimatedProperty::Sprite) {
        c.curve = AnimationCurve(std::move(keys));
        // For keys (0, 0), (1, 10), (2, 40) without tangents the middle one gets (40 - 0) / (2 -
        // 0) = 20 and the outer two get 0.
        for (std::size_t i : smooth) c.curve.smoothTangent(i);
        c.curve.stepped = isStepped(c.property);
    }
    return c;
}

AnimationClip readClip(const json& j, std::size_t index) {
    // Messages count clips from 1 until the name is known, and use the name after that. This is
    // why the name is read before the other keys are checked.
    std::string where = "clip " + std::to_string(index + 1);
    if (!j.is_object()) throw BadFile(where + " must be an object");
    if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
        throw BadFile(where + ": \"name\" must be a non-empty text");
    AnimationClip clip;
    clip.name = j["name"].get<std::string>();
    where = "clip '" + clip.name + "'";
    onlyKeys(j, {"name", "length", "loop", "curves"}, where);
    if (j.contains("loop")) {
        if (!j["loop"].is_boolean()) throw BadFile(where + ": \"loop\" must be true or false");
        clip.loop = j["loop"].get<bool>();
    }
    if (j.contains("curves")) {
        if (!j["curves"].is_array()) throw BadFile(where + ": \"curves\" must be a list");
        for (std::size_t i = 0; i < j["curves"].size(); ++i)
            clip.curves.push_back(readCurve(j["curves"][i], where + ", curve " + std::to_string(i + 1)));
    }
    // Comes after the curves because the fallback needs their keys. A given length is taken as it
    // is, even if keys lie beyond it.
    if (j.contains("length")) {
        clip.length = finiteNumber(j["length"], where + ": \"length\"");
        if (clip.length <= 0) throw BadFile(where + ": \"length\" must be more than 0");
    } else {
        // Without a length the clip lasts until its last key.
        for (auto& c : clip.curves) {
            // A sprite curve has no numeric keys, so endTime() is 0 for it and its last sprite key
            // counts instead. Curves ending at 0.8 and 1.5 give a length of 1.5.
            clip.length = std::max(clip.length, c.curve.endTime());
            if (!c.sprites.empty()) clip.length = std::max(clip.length, c.sprites.back().time);
        }
        if (clip.length <= 0) throw BadFile(where + ": \"length\" is missing and no key is later than 0");
    }
    return clip;
}

}  // namespace

// The pointer leads into `clips` and is invalidated when that vector grows or is destroyed.
// decode() refuses duplicate names; in a list filled by other means the first match wins.
const AnimationClip* AnimatorController::find(const std::string& name) const {
    for (auto& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

// decode() always sets a default that exists, so the fallback matters for controllers put together
// in code. It gives nullptr only when there are no clips.
const AnimationClip* AnimatorController::defaultClipOrFirst() const {
    if (auto* c = find(defaultClip)) return c;
    return clips.empty() ? nullptr : &clips.front();
}

std::shared_ptr<AnimatorController> AnimatorController::decode(std::vector<std::uint8_t> bytes, std::string& error) {
    auto parsed = parseJsonInput(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
    if (!parsed) return nullptr;
    json j = std::move(*parsed);
    // Only BadFile is caught. A get<>() on the wrong JSON type throws a different exception, so
    // the readers test the type of each value first, and a new key needs the same test.
    try {
        if (!j.is_object()) throw BadFile("the file must hold one JSON object");
        onlyKeys(j, {"defaultClip", "clips"}, "the controller");
        if (!j.contains("clips") || !j["clips"].is_array() || j["clips"].empty())
            throw BadFile("\"clips\" must be a non-empty list");
        auto controller = std::make_shared<AnimatorController>();
        std::set<std::string> names;
        for (std::size_t i = 0; i < j["clips"].size(); ++i) {
            controller->clips.push_back(readClip(j["clips"][i], i));
            // insert() reports false in `second` when the name was already in the set.
            if (!names.insert(controller->clips.back().name).second)
                throw BadFile("two clips are named '" + controller->clips.back().name + "'");
        }
        if (j.contains("defaultClip")) {
            if (!j["defaultClip"].is_string()) throw BadFile("\"defaultClip\" must be a clip name");
            controller->defaultClip = j["defaultClip"].get<std::string>();
            // Can be checked only now that all clips have been read.
            if (!controller->find(controller->defaultClip))
                throw BadFile("\"defaultClip\" names no clip: '" + controller->defaultClip + "'");
        } else {
            controller->defaultClip = controller->clips.front().name;
        }
        return controller;
    } catch (const BadFile& e) {
        error = e.what();
        return nullptr;
    }
}

}  // namespace engine
