#include "platform/sdl/sdl_render_device.h"

#include <algorithm>
#include <cstring>

namespace platform {

static_assert(sizeof(Vertex) == sizeof(float) * 2 + 4 + sizeof(float) * 2, "Vertex must stay tightly packed");

namespace {

// SDL's software renderer samples large textured triangles wrongly for some
// vertex orders (a whole half of a full-screen picture comes out as noise).
// Triangles no wider or taller than this many pixels are drawn correctly, so
// bigger textured ones are split before they reach it.
constexpr float kMaxTexturedSpan = 384.f;

float span(float a, float b, float c) { return std::max({a, b, c}) - std::min({a, b, c}); }

bool tooLarge(const Vertex& a, const Vertex& b, const Vertex& c) {
    return span(a.x, b.x, c.x) > kMaxTexturedSpan || span(a.y, b.y, c.y) > kMaxTexturedSpan;
}

Vertex midpoint(const Vertex& a, const Vertex& b) {
    auto avg = [](std::uint8_t p, std::uint8_t q) { return static_cast<std::uint8_t>((p + q + 1) / 2); };
    return {(a.x + b.x) / 2, (a.y + b.y) / 2, avg(a.r, b.r), avg(a.g, b.g), avg(a.b, b.b), avg(a.a, b.a),
            (a.u + b.u) / 2, (a.v + b.v) / 2};
}

void split(const Vertex& a, const Vertex& b, const Vertex& c, std::vector<Vertex>& out) {
    if (!tooLarge(a, b, c)) {
        out.insert(out.end(), {a, b, c});
        return;
    }
    Vertex ab = midpoint(a, b), bc = midpoint(b, c), ca = midpoint(c, a);
    split(a, ab, ca, out);
    split(ab, b, bc, out);
    split(ca, bc, c, out);
    split(ab, bc, ca, out);
}

}  // namespace

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderDevice::~SdlRenderDevice() {
    for (auto& [id, t] : textures_) SDL_DestroyTexture(t);
    if (renderer_) SDL_DestroyRenderer(renderer_);
}

TextureId SdlRenderDevice::createTexture(const Image& image) {
    if (image.empty()) return 0;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, image.width,
                                       image.height);
    if (!t) return 0;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_UpdateTexture(t, nullptr, image.rgba.data(), image.width * 4);
    TextureId id = next_++;
    textures_[id] = t;
    return id;
}

void SdlRenderDevice::updateTexture(TextureId id, const Image& image) {
    auto it = textures_.find(id);
    if (it == textures_.end()) return;
    int w = 0, h = 0;
    SDL_QueryTexture(it->second, nullptr, nullptr, &w, &h);
    if (w != image.width || h != image.height) {
        SDL_DestroyTexture(it->second);
        it->second = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, image.width,
                                       image.height);
        if (!it->second) return;
        SDL_SetTextureBlendMode(it->second, SDL_BLENDMODE_BLEND);
    }
    SDL_UpdateTexture(it->second, nullptr, image.rgba.data(), image.width * 4);
}

void SdlRenderDevice::destroyTexture(TextureId id) {
    auto it = textures_.find(id);
    if (it == textures_.end()) return;
    SDL_DestroyTexture(it->second);
    textures_.erase(it);
}

void SdlRenderDevice::beginFrame(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, r, g, b, 255);
    SDL_RenderClear(renderer_);
}

void SdlRenderDevice::setClip(const std::optional<IntRect>& clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r{clip->x, clip->y, clip->w, clip->h};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderDevice::drawGeometry(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                                   int indexCount) {
    if (vertexCount <= 0) return;
    SDL_Texture* t = nullptr;
    if (texture) {
        auto it = textures_.find(texture);
        if (it != textures_.end()) t = it->second;
    }
    if (t) {
        int triangles = indices ? indexCount / 3 : vertexCount / 3;
        auto at = [&](int i) -> const Vertex& { return vertices[indices ? indices[i] : i]; };
        bool needsSplit = false;
        for (int k = 0; k < triangles && !needsSplit; ++k) needsSplit = tooLarge(at(3 * k), at(3 * k + 1), at(3 * k + 2));
        if (needsSplit) {
            split_.clear();
            for (int k = 0; k < triangles; ++k) split(at(3 * k), at(3 * k + 1), at(3 * k + 2), split_);
            vertices = split_.data();
            vertexCount = static_cast<int>(split_.size());
            indices = nullptr;
            indexCount = 0;
        }
    }
    // Our Vertex has the layout of SDL_Vertex minus its float colour; SDL's
    // raw variant takes strided arrays, so no copy is needed.
    const float* xy = &vertices[0].x;
    const SDL_Color* color = reinterpret_cast<const SDL_Color*>(&vertices[0].r);
    const float* uv = &vertices[0].u;
    int before = indices ? indexCount / 3 : vertexCount / 3;
    SDL_RenderGeometryRaw(renderer_, t, xy, sizeof(Vertex), color, sizeof(Vertex), uv, sizeof(Vertex), vertexCount,
                          indices, indexCount, sizeof(int));
    triangles_ += static_cast<std::uint64_t>(before);
}

bool SdlRenderDevice::readPixels(Image& out) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    out.width = w;
    out.height = h;
    out.rgba.assign(static_cast<std::size_t>(w) * h * 4, 0);
    SDL_RenderSetClipRect(renderer_, nullptr);
    return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, out.rgba.data(), w * 4) == 0;
}

void SdlRenderDevice::endFrame() { SDL_RenderPresent(renderer_); }

}  // namespace platform
