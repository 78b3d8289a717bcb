// AnimatorController: the clips an Animator plays, loaded by resource path
// from PATH.anim.json (docs/animation-format.md).
//
//   auto dance = rt.resources().load<engine::AnimatorController>("Animations/Clips/12");
//   animator->setController(dance);
//   rt.resources().unload("Animations/Clips/12");   // the animator keeps its own reference
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/assets.h"

namespace engine {

class AnimatorController : public Asset {
public:
    std::string defaultClip;  // played when the controller is assigned
    std::vector<AnimationClip> clips;

    const AnimationClip* find(const std::string& name) const;
    const AnimationClip* defaultClipOrFirst() const;

    static std::vector<std::string> extensions() { return {".anim.json"}; }
    // Parses and checks a controller file (any thread). On bad data: nullptr
    // and an error that names the clip, the curve and the key.
    static std::shared_ptr<AnimatorController> decode(std::vector<std::uint8_t> bytes, std::string& error);
};

}  // namespace engine
