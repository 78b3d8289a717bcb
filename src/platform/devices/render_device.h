// RenderDevice: what the engine draws with. Everything is textured triangles
// (SDL_RenderGeometry underneath) in screen pixels, y down.
//
// Render to texture: a target texture is drawn into like the screen, then
// drawn like any texture. Devices without targets return 0 from
// createTargetTexture, and callers draw straight to the screen instead.
//
// A target can stand for a part of a larger frame (a tile of a layer drawn
// in screen pixels): given the frame position of its top-left pixel, draws,
// clips and cleared areas are given in the frame's coordinates, and the
// result is the frame's pixels there, as drawing the whole frame gives them.
//
//   TextureId t = device.createTargetTexture(512, 512);   // transparent
//   device.setTarget(t, 512, 0);                         // t holds frame pixels (512..1023, 0..511)
//   device.clearTarget({512, 0, 512, 512});
//   device.drawGeometry(...);                            // frame coordinates
//   device.setTarget(0);                                 // back to the screen, clip off
#pragma once
#include <cstdint>
#include <optional>

#include "platform/devices/pixel_image.h"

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

    // A texture that draws can go into, transparent; 0 when unsupported.
    // destroyTexture frees it.
    virtual TextureId createTargetTexture(int width, int height) {
        (void)width;
        (void)height;
        return 0;
    }
    // Where draws, setClip, clearTarget and readPixels go from now on: a target
    // texture whose top-left pixel is (originX, originY) of the frame the
    // coordinates are given in, or 0 for the screen. The clip is reset. False
    // for an unknown id.
    virtual bool setTarget(TextureId target, int originX = 0, int originY = 0) {
        (void)originX;
        (void)originY;
        return target == 0;
    }
    // Makes `area` of the current target transparent (0, 0, 0, 0), whatever the clip.
    virtual void clearTarget(const IntRect& area) { (void)area; }
    // Whether draws with the texture blend (the default) or copy its pixels
    // (for opaque pixels the same result, and a plain copy in software). Takes
    // effect for the draw calls that follow.
    virtual void setTextureBlending(TextureId id, bool blend) {
        (void)id;
        (void)blend;
    }

    // Paints `area` of the screen opaque in one colour, whatever the clip (what
    // beginFrame does to the whole screen). The default draws two triangles.
    virtual void clearArea(const IntRect& area, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        const float x0 = static_cast<float>(area.x), y0 = static_cast<float>(area.y);
        const float x1 = x0 + static_cast<float>(area.w), y1 = y0 + static_cast<float>(area.h);
        const Vertex quad[6] = {{x0, y0, r, g, b, 255, 0, 0}, {x1, y0, r, g, b, 255, 0, 0},
                                {x1, y1, r, g, b, 255, 0, 0}, {x1, y1, r, g, b, 255, 0, 0},
                                {x0, y1, r, g, b, 255, 0, 0}, {x0, y0, r, g, b, 255, 0, 0}};
        setClip(area);
        drawGeometry(0, quad, 6, nullptr, 0);
    }
    // Whether drawing this geometry under a clip can give other pixels inside
    // the clip than drawing it whole (true when the device re-derives how it
    // samples a texture from the clipped shape). False: clipping only leaves
    // pixels out.
    virtual bool clipChangesPixels(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                                   int indexCount) const {
        (void)texture;
        (void)vertices;
        (void)vertexCount;
        (void)indices;
        (void)indexCount;
        return false;
    }
    // The size of the screen in pixels; false when the device cannot tell.
    virtual bool screenSize(int& width, int& height) const {
        (void)width;
        (void)height;
        return false;
    }

    // Counters for tests and benchmarks.
    virtual std::uint64_t trianglesDrawn() const = 0;
};

}  // namespace platform
