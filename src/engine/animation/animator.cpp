/*
 * Plays one clip at a time by sampling its curves and writing the values into objects.
 * setController() and play() both go through start(), which rewinds the clock and has bind()
 * resolve each curve's path to an object. From then on advance() moves the clock and apply()
 * writes the pose through those bindings, without looking up paths again. clip_ and the bindings
 * point into the controller's clips, so they are valid only while controller_ keeps that
 * controller alive and its clip and curve lists unchanged.
 */
#include "engine/animation/animator.h"

#include <nlohmann/json.hpp>

#include "engine/animation/animation_system.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/ui/graphic.h"
#include "engine/ui/textured_graphic.h"

namespace engine {

void Animator::visitFields(FieldVisitor& v) {
    v.field("controller", controllerPath_);
    v.field("speed", speed);
}

void Animator::describe(nlohmann::json& out) const {
    nlohmann::json a = {{"controller", controller_ ? controller_->resourcePath() : controllerPath_},
                        {"clip", clip_ ? nlohmann::json(clip_->name) : nlohmann::json()},
                        {"time", time()},
                        {"playing", isPlaying()},
                        {"speed", speed}};
    if (objectPtr()) {
        const RectTransform& r = object().rect();
        a["pose"] = {{"anchoredPosition", {r.anchoredPosition.x, r.anchoredPosition.y}},
                     {"localScale", {r.localScale.x, r.localScale.y}},
                     {"rotation", r.rotation}};
    }
    out["animator"] = std::move(a);
}

void Animator::awake() {
    auto& rt = Runtime::current();
    if (auto* system = rt.system<AnimationSystem>()) system->add(*this);
    else log::warning("Animator on '{}': no animation system is installed", object().path());
    // A controller assigned before waking wins over the path from the scene fields.
    if (!controller_ && !controllerPath_.empty())
        if (auto c = rt.resources().load<AnimatorController>(controllerPath_)) setController(std::move(c));
}

// Looks the paths up again, since children may have changed meanwhile. The clock is untouched, so
// the clip carries on where it was; the fresh bindings have no sprite shown yet, so the current
// picture is set again.
void Animator::onEnable() { bind(); }

void Animator::setController(std::shared_ptr<AnimatorController> controller) {
    // This may free the old controller, leaving clip_ and the bindings pointing at nothing until
    // start() replaces them. Nothing in between may read them.
    controller_ = std::move(controller);
    if (controller_) controllerPath_ = controller_->resourcePath();
    start(controller_ ? controller_->defaultClipOrFirst() : nullptr);
}

bool Animator::play(const std::string& clipName) {
    const AnimationClip* clip = controller_ ? controller_->find(clipName) : nullptr;
    if (!clip) {
        log::warning("Animator on '{}': no clip '{}' in '{}'", objectPtr() ? object().path() : "?", clipName,
                     controller_ ? controller_->resourcePath() : "(no controller)");
        return false;
    }
    start(clip);
    return true;
}

void Animator::start(const AnimationClip* clip) {
    clip_ = clip;
    elapsed_ = 0;
    fresh_ = true;
    bind();
}

void Animator::bind() {
    bindings_.clear();
    if (!clip_ || !objectPtr()) return;
    for (auto& curve : clip_->curves) {
        Binding b;
        b.curve = &curve;
        Object* target = curve.path.empty() ? &object() : object().findPath(curve.path);
        if (!target) continue;  // one clip serves several layouts
        b.target = target->ref();
        if (Graphic* g = target->getComponent<Graphic>()) b.graphic = g->ref<Graphic>();
        // One slot per sprite key, so that applySprite() can index `textures` with the key's
        // index.
        b.textures.resize(curve.sprites.size());
        bindings_.push_back(std::move(b));
    }
}

void Animator::advance(double seconds) {
    if (!clip_) return;
    // The first call after start() ignores its seconds, so time 0 is always posed. With speed 2
    // and frames of 0.1 s the clip is posed at 0, 0.2, 0.4. A clip that has ended is still posed
    // at its end on every call, overwriting other changes to the properties it drives.
    if (fresh_) fresh_ = false;
    else elapsed_ += seconds * speed;
    apply(clip_->localTime(elapsed_));
}

void Animator::apply(float t) {
    // Switching objects on or off runs their lifecycle, which may bind this
    // animator afresh (onEnable): walk by index and re-read each binding.
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        Binding& b = bindings_[i];
        Object* o = b.target.get();
        if (!o) continue;
        const ClipCurve& c = *b.curve;
        if (c.property == AnimatedProperty::Sprite) {
            applySprite(b, t);
            continue;
        }
        float v = c.curve.evaluate(t);
        RectTransform& r = o->rect();
        Graphic* g = b.graphic.get();
        switch (c.property) {
            case AnimatedProperty::AnchoredPositionX: r.anchoredPosition.x = v; break;
            case AnimatedProperty::AnchoredPositionY: r.anchoredPosition.y = v; break;
            case AnimatedProperty::LocalScaleX: r.localScale.x = v; break;
            case AnimatedProperty::LocalScaleY: r.localScale.y = v; break;
            case AnimatedProperty::Rotation: r.rotation = v; break;
            case AnimatedProperty::Active:
                // setActive() is called on a change only, so the lifecycle does not run every
                // frame. It may rebuild bindings_ and leave b dangling, so nothing after it in
                // this pass may use b.
                if (o->activeSelf() != (v > 0.5f)) o->setActive(v > 0.5f);
                break;
            case AnimatedProperty::ColorR:
                if (g) g->color.r = v;
                break;
            case AnimatedProperty::ColorG:
                if (g) g->color.g = v;
                break;
            case AnimatedProperty::ColorB:
                if (g) g->color.b = v;
                break;
            case AnimatedProperty::ColorA:
                if (g) g->color.a = v;
                break;
            case AnimatedProperty::Sprite: break;
        }
    }
}

namespace {

// "P" is one picture; "P#i" is picture i (from 0) of all pictures at P.
std::shared_ptr<Texture> loadSprite(const std::string& picture, const Object& owner) {
    auto& res = Runtime::current().resources();
    // "A/B#3" is split at the last '#' into folder "A/B" and index 3, which needs at least four
    // pictures there. With no digits after the '#', or anything but digits, the whole text is
    // taken as a path.
    auto hash = picture.rfind('#');
    bool indexed = hash != std::string::npos && hash + 1 < picture.size() &&
                   picture.find_first_not_of("0123456789", hash + 1) == std::string::npos;
    if (!indexed) return res.load<Texture>(picture);
    std::string folder = picture.substr(0, hash);
    std::size_t index = std::stoul(picture.substr(hash + 1));
    auto all = res.loadAll<Texture>(folder);
    if (index < all.size()) return all[index];
    log::error("Animator on '{}': no picture {} among the {} at '{}'", owner.path(), index, all.size(), folder);
    return nullptr;
}

}  // namespace

void Animator::applySprite(Binding& b, float t) {
    int index = b.curve->spriteIndexAt(t);
    // Before the first key the picture is left alone, also when a looping clip wraps back there:
    // the last one shown stays. The same key as last time needs no work.
    if (index < 0 || index == b.spriteIndex) return;
    // Recorded before the image is looked for, so a target without one is not tried again until
    // another key comes into force.
    b.spriteIndex = index;
    auto* image = dynamic_cast<TexturedGraphic*>(b.graphic.get());
    if (!image) return;
    auto& slot = b.textures[index];
    if (!slot.tried) {
        slot.tried = true;  // a missing picture is reported once
        slot.texture = loadSprite(b.curve->sprites[index].picture, object());
    }
    // When the load failed, the previous picture stays on the image.
    if (slot.texture) image->setTexture(slot.texture);
}

}  // namespace engine
