// SdlRenderDevice: RenderDevice on an SDL_Renderer (software when headless).
#pragma once
#include <SDL.h>

#include <unordered_map>
#include <vector>

#include "platform/devices/render_device.h"

namespace platform {

class SdlRenderDevice : public RenderDevice {
public:
    explicit SdlRenderDevice(SDL_Renderer* renderer);
    ~SdlRenderDevice() override;
    TextureId createTexture(const Image& image) override;
    void updateTexture(TextureId id, const Image& image) override;
    void destroyTexture(TextureId id) override;
    void beginFrame(std::uint8_t r, std::uint8_t g, std::uint8_t b) override;
    void setClip(const std::optional<IntRect>& clip) override;
    void drawGeometry(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                      int indexCount) override;
    bool readPixels(Image& out) override;
    void endFrame() override;
    TextureId createTargetTexture(int width, int height) override;
    bool setTarget(TextureId target, int originX = 0, int originY = 0) override;
    void clearTarget(const IntRect& area) override;
    void setTextureBlending(TextureId id, bool blend) override;
    void clearArea(const IntRect& area, std::uint8_t r, std::uint8_t g, std::uint8_t b) override;
    bool screenSize(int& width, int& height) const override;
    bool clipChangesPixels(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                           int indexCount) const override;
    std::uint64_t trianglesDrawn() const override { return triangles_; }
    bool software() const { return software_; }

private:
    // Arranges the triangles of `moved_` for the software renderer; false when none is left to draw.
    bool keepTrianglesApart(const int*& indices, int& vertexCount, int& indexCount);

    SDL_Renderer* renderer_;
    std::unordered_map<TextureId, SDL_Texture*> textures_;
    TextureId next_ = 1;
    std::uint64_t triangles_ = 0;
    std::vector<Vertex> split_;  // big textured triangles, split
    std::vector<Vertex> moved_;  // vertices moved into a target's own pixels
    std::vector<int> kept_;      // the triangles to send, as corner numbers
    bool software_ = false;
    int originX_ = 0, originY_ = 0;  // frame position of the target's top-left pixel
};

}  // namespace platform
