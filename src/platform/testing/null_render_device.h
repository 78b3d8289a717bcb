// NullRenderDevice: accepts every draw call, keeps textures' sizes and counts
// triangles, and has no pixels to read back.
#pragma once
#include <map>

#include "platform/render_device.h"

namespace platform {

class NullRenderDevice : public RenderDevice {
public:
    TextureId createTexture(const Image& image) override {
        TextureId id = next_++;
        sizes_[id] = {image.width, image.height};
        return id;
    }
    void updateTexture(TextureId id, const Image& image) override { sizes_[id] = {image.width, image.height}; }
    void destroyTexture(TextureId id) override { sizes_.erase(id); }
    void beginFrame(std::uint8_t, std::uint8_t, std::uint8_t) override { ++frames; }
    void setClip(const std::optional<IntRect>&) override {}
    void drawGeometry(TextureId, const Vertex*, int vertexCount, const int* indices, int indexCount) override {
        triangles_ += static_cast<std::uint64_t>(indices ? indexCount / 3 : vertexCount / 3);
    }
    bool readPixels(Image&) override { return false; }
    void endFrame() override {}
    std::uint64_t trianglesDrawn() const override { return triangles_; }
    std::size_t textureCount() const { return sizes_.size(); }
    int frames = 0;

private:
    struct Size { int w, h; };
    std::map<TextureId, Size> sizes_;
    TextureId next_ = 1;
    std::uint64_t triangles_ = 0;
};

}  // namespace platform
