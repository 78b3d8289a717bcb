#include "engine/assets.h"

#include "engine/log.h"
#include "engine/runtime.h"

namespace engine {

Texture::~Texture() {
    if (gpu_)
        if (auto* rt = Runtime::currentOrNull()) rt->backend().render->destroyTexture(gpu_);
}

platform::TextureId Texture::gpu() {
    if (image_.empty()) return 0;
    if (!dirty_) return gpu_;
    auto* rt = Runtime::currentOrNull();
    if (!rt) return 0;
    auto& render = *rt->backend().render;
    if (gpu_) render.updateTexture(gpu_, image_);
    else gpu_ = render.createTexture(image_);
    dirty_ = false;
    return gpu_;
}

std::shared_ptr<Texture> Texture::decode(std::vector<std::uint8_t> bytes, std::string& error) {
    auto* rt = Runtime::currentOrNull();
    if (!rt) {
        error = "no runtime to decode pictures";
        return nullptr;
    }
    platform::Image image;
    if (!rt->backend().images->decode(bytes, image, error)) return nullptr;
    return std::make_shared<Texture>(std::move(image));
}

AudioClip::~AudioClip() {
    if (clip_)
        if (auto* rt = Runtime::currentOrNull()) rt->backend().audio->releaseClip(clip_);
}

platform::ClipId AudioClip::clip() {
    if (clip_ || failed_) return clip_;
    auto* rt = Runtime::currentOrNull();
    if (!rt) return 0;
    std::string error;
    clip_ = rt->backend().audio->loadClip(bytes_, error);
    if (!clip_) {
        failed_ = true;
        log::error("audio clip '{}': {}", resourcePath(), error);
    }
    return clip_;
}

double AudioClip::length() {
    platform::ClipId c = clip();
    auto* rt = Runtime::currentOrNull();
    return c && rt ? rt->backend().audio->clipLength(c) : 0.0;
}

std::shared_ptr<AudioClip> AudioClip::decode(std::vector<std::uint8_t> bytes, std::string& error) {
    if (bytes.size() < 12) {
        error = "audio file too short";
        return nullptr;
    }
    auto a = std::make_shared<AudioClip>();
    a->bytes_ = std::move(bytes);
    return a;
}

}  // namespace engine
