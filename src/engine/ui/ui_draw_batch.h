// UiDrawBatch: collects the canvas's triangles in draw order and hands them
// to the render device in as few calls as possible. Consecutive triangles of
// one texture under one clip rectangle go out in one call; a change of
// texture or clip closes the batch. Order is never changed, so what is drawn
// later still covers what was drawn before.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/devices/render_device.h"

namespace engine {

class UiDrawBatch {
public:
    explicit UiDrawBatch(platform::RenderDevice& device) : device_(device) {}
    ~UiDrawBatch() { flush(); }
    UiDrawBatch(const UiDrawBatch&) = delete;
    UiDrawBatch& operator=(const UiDrawBatch&) = delete;

    // Room for `count` vertices drawn with `texture`: returns where to write
    // them (valid until the next append) and sets `base`, the batch index of
    // the first one, for appendIndices.
    platform::Vertex* appendVertices(platform::TextureId texture, int count, int& base);
    // Triangles over vertices appended at `base`; indices count from there.
    void appendIndices(const int* indices, int count, int base);
    // Triangles over `count` consecutive vertices from `base`.
    void appendSequential(int count, int base);
    // Draws large ready-made geometry without copying it (closes the batch first).
    void drawDirect(platform::TextureId texture, const platform::Vertex* vertices, int vertexCount, const int* indices,
                    int indexCount);

    void setClip(const std::optional<platform::IntRect>& clip);
    const std::optional<platform::IntRect>& clip() const { return clip_; }
    void flush();
    platform::RenderDevice& device() { return device_; }

    // Statistics of everything this batch drew.
    int drawCalls() const { return drawCalls_; }
    std::uint64_t vertexCount() const { return vertices_; }

private:
    platform::RenderDevice& device_;
    platform::TextureId texture_ = 0;
    std::vector<platform::Vertex> pendingVertices_;
    std::vector<int> pendingIndices_;
    std::optional<platform::IntRect> clip_;
    int drawCalls_ = 0;
    std::uint64_t vertices_ = 0;
};

}  // namespace engine
