// NullRenderDevice: accepts every draw call, keeps textures' sizes and counts
// triangles, and has no pixels to read back. Target textures are kept like
// the others, and draws count towards the target in use.
#pragma once
#include <map>

#include "platform/devices/render_device.h"

namespace platform {

class NullRenderDevice : public RenderDevice {
public:
    TextureId createTexture(const Image& image) override {
        TextureId id = next_++;
        sizes_[id] = {image.width, image.height};
        return id;
    }
    void updateTexture(TextureId id, const Image& image) override { sizes_[id] = {image.width, image.height}; }
    void destroyTexture(TextureId id) override {
        sizes_.erase(id);
        targets_.erase(id);
        if (target_ == id) target_ = 0;
    }
    TextureId createTargetTexture(int width, int height) override {
        if (width <= 0 || height <= 0) return 0;
        TextureId id = next_++;
        sizes_[id] = {width, height};
        targets_[id] = 0;
        return id;
    }
    bool setTarget(TextureId target, int = 0, int = 0) override {
        if (target && !targets_.contains(target)) return false;
        target_ = target;
        return true;
    }
    void clearTarget(const IntRect&) override {}
    void beginFrame(std::uint8_t, std::uint8_t, std::uint8_t) override { ++frames; }
    void setClip(const std::optional<IntRect>&) override {}
    void drawGeometry(TextureId, const Vertex*, int vertexCount, const int* indices, int indexCount) override {
        const auto n = static_cast<std::uint64_t>(indices ? indexCount / 3 : vertexCount / 3);
        triangles_ += n;
        if (target_) targets_[target_] += n;
    }
    bool readPixels(Image&) override { return false; }
    void endFrame() override {}
    std::uint64_t trianglesDrawn() const override { return triangles_; }
    std::size_t textureCount() const { return sizes_.size(); }
    std::size_t targetCount() const { return targets_.size(); }
    // Triangles drawn into a target since it was made.
    std::uint64_t trianglesInto(TextureId target) const {
        auto it = targets_.find(target);
        return it == targets_.end() ? 0 : it->second;
    }
    TextureId currentTarget() const { return target_; }
    int frames = 0;

private:
    struct Size {
        int w, h;
    };
    std::map<TextureId, Size> sizes_;
    std::map<TextureId, std::uint64_t> targets_;  // target -> triangles drawn into it
    TextureId target_ = 0;
    TextureId next_ = 1;
    std::uint64_t triangles_ = 0;
};

}  // namespace platform
