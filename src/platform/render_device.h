// RenderDevice: what the engine draws with. Everything is textured triangles
// (SDL_RenderGeometry underneath) in screen pixels, y down.
#pragma once
#include <cstdint>
#include <optional>

#include "platform/image.h"

namespace platform {

struct Vertex {
    float x, y;
    std::uint8_t r, g, b, a;
    float u, v;
};

struct IntRect {
    int x = 0, y = 0, w = 0, h = 0;
};

using TextureId = std::uint32_t;  // 0 draws untextured (vertex colour only)

class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    virtual TextureId createTexture(const Image& image) = 0;
    virtual void updateTexture(TextureId id, const Image& image) = 0;
    virtual void destroyTexture(TextureId id) = 0;

    virtual void beginFrame(std::uint8_t r, std::uint8_t g, std::uint8_t b) = 0;
    virtual void setClip(const std::optional<IntRect>& clip) = 0;
    virtual void drawGeometry(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                              int indexCount) = 0;
    // Reads the frame drawn so far (call before endFrame).
    virtual bool readPixels(Image& out) = 0;
    virtual void endFrame() = 0;

    // Counters for tests and benchmarks.
    virtual std::uint64_t trianglesDrawn() const = 0;
};

}  // namespace platform
