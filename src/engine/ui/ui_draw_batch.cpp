/*
 * Gathers vertices and indices that share one texture and one clip, and sends them to the device
 * as a single draw when either changes. Callers append vertices first, then the indices with the
 * base they were given, before appending vertices for another texture.
 */
#include "engine/ui/ui_draw_batch.h"

namespace engine {
namespace {

bool sameClip(const std::optional<platform::IntRect>& a, const std::optional<platform::IntRect>& b) {
    if (a.has_value() != b.has_value()) return false;
    if (!a) return true;
    return a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h;
}

}  // namespace

platform::Vertex* UiDrawBatch::appendVertices(platform::TextureId texture, int count, int& base) {
    // Must come before base is read: flushing empties the array, so numbering restarts at 0.
    if (texture != texture_ && !pendingVertices_.empty()) flush();
    texture_ = texture;
    base = static_cast<int>(pendingVertices_.size());
    pendingVertices_.resize(pendingVertices_.size() + static_cast<std::size_t>(count));
    return pendingVertices_.data() + base;
}

// Shifts the caller's indices to batch numbering: with base 8, index 2 becomes 10.
void UiDrawBatch::appendIndices(const int* indices, int count, int base) {
    std::size_t at = pendingIndices_.size();
    pendingIndices_.resize(at + static_cast<std::size_t>(count));
    int* out = pendingIndices_.data() + at;
    for (int i = 0; i < count; ++i) out[i] = indices[i] + base;
}

void UiDrawBatch::appendSequential(int count, int base) {
    std::size_t at = pendingIndices_.size();
    pendingIndices_.resize(at + static_cast<std::size_t>(count));
    int* out = pendingIndices_.data() + at;
    for (int i = 0; i < count; ++i) out[i] = base + i;
}

void UiDrawBatch::drawDirect(platform::TextureId texture, const platform::Vertex* vertices, int vertexCount,
                             const int* indices, int indexCount) {
    // Pending triangles were queued earlier and must be drawn first. This closes the batch even
    // when there is nothing to draw.
    flush();
    if (vertexCount <= 0) return;
    device_.drawGeometry(texture, vertices, vertexCount, indices, indexCount);
    ++drawCalls_;
    vertices_ += static_cast<std::uint64_t>(vertexCount);
}

void UiDrawBatch::setClip(const std::optional<platform::IntRect>& clip) {
    if (sameClip(clip, clip_)) return;
    // What is pending belongs to the old clip, so it has to go out before the device gets the new
    // one.
    flush();
    clip_ = clip;
    device_.setClip(clip);
}

// Vertices that got no indices are dropped without a draw call. Clearing keeps the vectors'
// capacity for the next batch.
void UiDrawBatch::flush() {
    if (!pendingVertices_.empty() && !pendingIndices_.empty()) {
        device_.drawGeometry(texture_, pendingVertices_.data(), static_cast<int>(pendingVertices_.size()),
                             pendingIndices_.data(), static_cast<int>(pendingIndices_.size()));
        ++drawCalls_;
        vertices_ += pendingVertices_.size();
    }
    pendingVertices_.clear();
    pendingIndices_.clear();
}

}  // namespace engine
