// RetainedRenderDevice: a RenderDevice in front of another whose screen keeps
// its pixels from one frame to the next (a software renderer drawing into the
// window's surface). It records what a frame draws on the screen and, when the
// frame ends, compares it with the frame before: only the screen areas where
// the two differ are cleared and drawn again, clipped to those areas. A frame
// that draws what the last one drew costs its recording and nothing more.
//
//   auto device = std::make_unique<RetainedRenderDevice>(std::move(softwareDevice));
//   device->beginFrame(r, g, b);     // recording starts
//   device->drawGeometry(...);       // recorded, not drawn yet
//   device->endFrame();              // differences drawn, then presented
//
// Why the result is what drawing the whole frame gives: a pixel outside every
// changed area is touched, in both frames, by the same draws in the same order
// (draws are matched in order, and two draws match only when their texture,
// its content, its blending, the clip and every vertex are the same), so it
// keeps its value. Inside a changed area every draw that reaches it is drawn
// again, in order, on the clear colour. A draw the device cannot clip without
// changing its pixels (a scaled texture copy in software) is drawn whole: an
// area that reaches into it grows to hold it.
//
// Draws into target textures go straight to the device; a texture whose
// pixels change (an upload, a draw into it) no longer matches the draws of the
// last frame that used it. A texture changed after this frame has already
// drawn with it is drawn in its new state by the deferred draw, so the frame is
// then drawn in full at once, as a device without recording would have drawn it.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/devices/render_device.h"

namespace platform {

class RetainedRenderDevice : public RenderDevice {
public:
    explicit RetainedRenderDevice(std::unique_ptr<RenderDevice> screen);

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
    bool screenSize(int& width, int& height) const override { return screen_->screenSize(width, height); }

    std::uint64_t trianglesDrawn() const override { return screen_->trianglesDrawn(); }

    // What the last finished frame cost (tests, benchmarks).
    struct FrameStats {
        bool full = false;     // drawn whole: first frame, new size or colour, or too much changed
        int changedAreas = 0;  // areas cleared and drawn again (0: nothing changed)
        std::int64_t changedPixels = 0;
        int drawsReplayed = 0;  // draws sent to the device, each area counted apart
    };
    const FrameStats& lastFrame() const { return last_; }

    // Past this many differing areas they are merged further.
    static constexpr int kMaxAreas = 6;

private:
    struct Draw {
        TextureId texture = 0;
        std::uint64_t textureVersion = 0;
        bool blend = true;
        std::optional<IntRect> clip;
        std::uint32_t firstVertex = 0, vertexCount = 0;
        std::uint32_t firstIndex = 0, indexCount = 0;
        bool indexed = false;
        IntRect bounds;  // the screen pixels the draw can reach; empty: none
        // Whether a clip would change its pixels (then it is drawn again only
        // whole); asked of the device the first time it matters, -1 till then.
        mutable signed char unclippable = -1;
        std::uint64_t hash = 0;
    };
    struct Frame {
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        std::vector<Draw> draws;
        std::uint8_t clear[3] = {0, 0, 0};
        int width = 0, height = 0;
        void reset() {
            vertices.clear();
            indices.clear();
            draws.clear();
        }
    };
    struct TextureState {
        std::uint64_t version = 0;
        bool blend = true;
        std::uint64_t usedInFrame = 0;  // the last frame that drew with it
    };

    bool sameDraw(const Draw& a, const Frame& fa, const Draw& b, const Frame& fb) const;
    // For a draw of this frame.
    bool unclippable(const Draw& d) const;
    // Screen areas whose pixels differ between the last frame and this one;
    // false when the whole screen must be drawn.
    bool changedAreas(std::vector<IntRect>& areas) const;
    void drawAll();
    void drawAreas(const std::vector<IntRect>& areas);
    void replay(const Draw& d, const std::optional<IntRect>& clip);
    // Draws this frame's recording now (the whole of it, or its differences).
    void apply(bool forceFull);
    void textureChanging(TextureId id);
    void restoreBlending();

    std::unique_ptr<RenderDevice> screen_;
    std::unordered_map<TextureId, TextureState> textures_;
    Frame current_, previous_;
    bool havePrevious_ = false;
    bool recording_ = false;  // between beginFrame and the first apply
    bool applied_ = false;    // this frame's recording is on the device: draws go straight
    TextureId target_ = 0;
    int targetOriginX_ = 0, targetOriginY_ = 0;
    std::optional<IntRect> clip_;
    std::uint64_t frame_ = 0;                          // frames begun
    std::unordered_map<TextureId, bool> deviceBlend_;  // blending changed on the device while replaying
    FrameStats last_;
};

}  // namespace platform
