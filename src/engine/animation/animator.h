// Animator: plays the clips of an AnimatorController on its object and the
// object's descendants. The AnimationSystem moves every active and enabled
// animator on once a frame (after update() and the routines, before
// lateUpdate()) by the scaled frame time times `speed`.
//
//   auto* a = character.getComponent<engine::Animator>();
//   a->setController(rt.resources().load<engine::AnimatorController>("Animations/Clips/7"));
//   a->play("wave");          // another clip of the same controller, from its start
//
// Scene fields: "controller" (resource path, loaded when the animator wakes)
// and "speed". The animator holds its own reference to the controller, so
// releasing the resource (Resources::unload) never stops a running clip.
// A curve whose path names no object (or whose object lacks the graphic or
// image the property needs) is skipped. A disabled animator holds its pose.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/behaviour.h"
#include "engine/handle.h"

namespace engine {

class Object;
class Graphic;
class Texture;

class Animator : public Behaviour {
public:
    void visitFields(FieldVisitor& v) override;
    void describe(nlohmann::json& out) const override;

    // Assigns a controller and starts its default clip from the beginning;
    // nullptr stops animating (the pose stays as it is).
    void setController(std::shared_ptr<AnimatorController> controller);
    const std::shared_ptr<AnimatorController>& controller() const { return controller_; }
    // Starts a clip of the controller from its beginning; false (and a
    // warning) when the controller has no clip of that name.
    bool play(const std::string& clipName);

    const AnimationClip* currentClip() const { return clip_; }
    // Seconds into the current clip (wrapped when it loops).
    float time() const { return clip_ ? clip_->localTime(elapsed_) : 0.f; }
    // A clip is set and it loops or has not reached its end.
    bool isPlaying() const { return clip_ && !clip_->finished(elapsed_); }

    float speed = 1;

    // Moves the clip on by `seconds` (times speed) and poses the objects. The
    // first call after a clip starts poses time 0 and does not move on.
    void advance(double seconds);

    void awake() override;
    void onEnable() override;

private:
    struct SpriteSlot {
        bool tried = false;
        std::shared_ptr<Texture> texture;
    };
    struct Binding {
        const ClipCurve* curve = nullptr;
        Ref<Object> target;
        Ref<Graphic> graphic;              // colour curves; sprite curves need an image
        int spriteIndex = -1;              // the sprite key shown last
        std::vector<SpriteSlot> textures;  // per sprite key, loaded when first shown
    };

    void start(const AnimationClip* clip);
    void bind();
    void apply(float t);
    void applySprite(Binding& b, float t);

    std::string controllerPath_;
    std::shared_ptr<AnimatorController> controller_;
    const AnimationClip* clip_ = nullptr;
    double elapsed_ = 0;
    bool fresh_ = false;  // the clip has just started: pose time 0 first
    std::vector<Binding> bindings_;
};

}  // namespace engine
