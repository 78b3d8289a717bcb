#include "platform/sdl/sdl_render_device.h"

#include "platform/sdl/grid_triangle_cut.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

static_assert(sizeof(Vertex) == sizeof(float) * 2 + 4 + sizeof(float) * 2, "Vertex must stay tightly packed");

namespace {

// SDL's software renderer samples large textured triangles wrongly for some
// vertex orders (a whole half of a full-screen picture comes out as noise).
// Triangles no wider or taller than this many pixels are drawn correctly, so
// a draw with bigger textured ones is cut into pieces on a grid of cells
// (the raster cache's tile size, so a tile holds whole cells), all of its
// triangles on the same grid so that neighbours keep meeting edge to edge.
constexpr float kMaxTexturedSpan = 384.f;
constexpr float kCutCell = 256.f;

float span(float a, float b, float c) { return std::max({a, b, c}) - std::min({a, b, c}); }

bool tooLarge(const Vertex& a, const Vertex& b, const Vertex& c) {
    return span(a.x, b.x, c.x) > kMaxTexturedSpan || span(a.y, b.y, c.y) > kMaxTexturedSpan;
}

// Two triangles that make an axis-aligned rectangle of one colour with UVs
// that follow the axes: SDL draws such a pair as a texture copy, exact at any
// size, so it is left whole (split, it would go down the triangle path, which
// leaves thin gaps in long narrow rectangles such as 9-sliced bar edges).
bool rectanglePair(const Vertex* const t[6]) {
    const float x0 = t[0]->x, y0 = t[0]->y;
    float x1 = x0, y1 = y0;
    for (int i = 1; i < 6; ++i) {
        if (t[i]->x != x0) x1 = t[i]->x;
        if (t[i]->y != y0) y1 = t[i]->y;
    }
    if (x1 == x0 || y1 == y0) return false;
    int corners = 0;  // bit per corner seen
    for (int i = 0; i < 6; ++i) {
        const Vertex& v = *t[i];
        if ((v.x != x0 && v.x != x1) || (v.y != y0 && v.y != y1)) return false;
        if (v.r != t[0]->r || v.g != t[0]->g || v.b != t[0]->b || v.a != t[0]->a) return false;
        for (int j = 0; j < i; ++j) {
            if (t[j]->x == v.x && t[j]->u != v.u) return false;
            if (t[j]->y == v.y && t[j]->v != v.v) return false;
        }
        corners |= 1 << ((v.x == x1) + 2 * (v.y == y1));
    }
    auto distinct = [](const Vertex* a, const Vertex* b, const Vertex* c) {
        auto same = [](const Vertex* p, const Vertex* q) { return p->x == q->x && p->y == q->y; };
        return !same(a, b) && !same(b, c) && !same(a, c);
    };
    return corners == 0xF && distinct(t[0], t[1], t[2]) && distinct(t[3], t[4], t[5]);
}

}  // namespace

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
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

TextureId SdlRenderDevice::createTargetTexture(int width, int height) {
    if (width <= 0 || height <= 0) return 0;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || !(info.flags & SDL_RENDERER_TARGETTEXTURE)) return 0;
    // The screen's own format, so drawing the texture back is a plain blit.
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!t) return 0;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    TextureId id = next_++;
    textures_[id] = t;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, t);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetRenderTarget(renderer_, previous);
    return id;
}

bool SdlRenderDevice::setTarget(TextureId target, int originX, int originY) {
    SDL_Texture* t = nullptr;
    if (target) {
        auto it = textures_.find(target);
        if (it == textures_.end()) return false;
        t = it->second;
    }
    if (SDL_SetRenderTarget(renderer_, t) != 0) return false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    originX_ = t ? originX : 0;
    originY_ = t ? originY : 0;
    return true;
}

void SdlRenderDevice::clearTarget(const IntRect& area) {
    SDL_Rect clip{};
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    if (clipped) SDL_RenderGetClipRect(renderer_, &clip);
    SDL_RenderSetClipRect(renderer_, nullptr);
    const SDL_Rect r{area.x - originX_, area.y - originY_, area.w, area.h};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderFillRect(renderer_, &r);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (clipped) SDL_RenderSetClipRect(renderer_, &clip);
}

void SdlRenderDevice::setTextureBlending(TextureId id, bool blend) {
    auto it = textures_.find(id);
    if (it != textures_.end()) SDL_SetTextureBlendMode(it->second, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
}

void SdlRenderDevice::clearArea(const IntRect& area, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    const SDL_Rect rect{area.x - originX_, area.y - originY_, area.w, area.h};
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, r, g, b, 255);
    SDL_RenderFillRect(renderer_, &rect);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

bool SdlRenderDevice::clipChangesPixels(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                                        int indexCount) const {
    // The software renderer draws each textured rectangle pair as a texture
    // copy; a scaled copy under a clip is sampled from a source rectangle
    // recomputed from the clipped one, so its pixels shift. Triangles and
    // unscaled copies keep their pixels.
    if (!software_ || !texture) return false;
    auto it = textures_.find(texture);
    if (it == textures_.end()) return false;
    int tw = 0, th = 0;
    SDL_QueryTexture(it->second, nullptr, nullptr, &tw, &th);
    const int triangles = indices ? indexCount / 3 : vertexCount / 3;
    auto at = [&](int i) -> const Vertex* { return &vertices[indices ? indices[i] : i]; };
    for (int k = 0; k + 1 < triangles; ++k) {
        const Vertex* pair[6] = {at(3 * k), at(3 * k + 1), at(3 * k + 2), at(3 * k + 3), at(3 * k + 4), at(3 * k + 5)};
        if (!rectanglePair(pair)) continue;
        float x0 = pair[0]->x, x1 = x0, y0 = pair[0]->y, y1 = y0, u0 = pair[0]->u, u1 = u0, v0 = pair[0]->v, v1 = v0;
        for (const Vertex* v : pair) {
            x0 = std::min(x0, v->x), x1 = std::max(x1, v->x), y0 = std::min(y0, v->y), y1 = std::max(y1, v->y);
            u0 = std::min(u0, v->u), u1 = std::max(u1, v->u), v0 = std::min(v0, v->v), v1 = std::max(v1, v->v);
        }
        // Drawn with its corners on whole pixels (see drawGeometry).
        const bool unscaled = std::trunc(x1) - std::trunc(x0) == (u1 - u0) * static_cast<float>(tw) &&
                              std::trunc(y1) - std::trunc(y0) == (v1 - v0) * static_cast<float>(th);
        if (!unscaled) return true;
        ++k;
    }
    return false;
}

bool SdlRenderDevice::screenSize(int& width, int& height) const {
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer_, &viewport);  // the app's part of a letterboxed window
    width = viewport.w;
    height = viewport.h;
    return width > 0 && height > 0;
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
    SDL_Rect r{clip->x - originX_, clip->y - originY_, clip->w, clip->h};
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
        for (int k = 0; k < triangles && !needsSplit; ++k)
            needsSplit = tooLarge(at(3 * k), at(3 * k + 1), at(3 * k + 2));
        if (needsSplit) {
            int viewW = 0, viewH = 0;
            if (SDL_Texture* target = SDL_GetRenderTarget(renderer_))
                SDL_QueryTexture(target, nullptr, nullptr, &viewW, &viewH);
            else SDL_GetRendererOutputSize(renderer_, &viewW, &viewH);
            const PixelView view{static_cast<float>(originX_), static_cast<float>(originY_),
                                 static_cast<float>(originX_ + viewW), static_cast<float>(originY_ + viewH)};
            split_.clear();
            for (int k = 0; k < triangles; ++k) {
                const Vertex* pair[6] = {&at(3 * k), &at(3 * k + 1), &at(3 * k + 2), nullptr, nullptr, nullptr};
                if (k + 1 < triangles) {
                    for (int i = 0; i < 3; ++i) pair[3 + i] = &at(3 * k + 3 + i);
                    if (rectanglePair(pair)) {
                        for (const Vertex* v : pair) split_.push_back(*v);
                        ++k;
                        continue;
                    }
                }
                cutOnGrid(at(3 * k), at(3 * k + 1), at(3 * k + 2), kCutCell, view, split_);
            }
            vertices = split_.data();
            vertexCount = static_cast<int>(split_.size());
            indices = nullptr;
            indexCount = 0;
        }
    }
    const int before = indices ? indexCount / 3 : vertexCount / 3;
    if (software_ || originX_ != 0 || originY_ != 0) {
        // The software renderer truncates triangle corners to whole pixels
        // (towards zero), but draws a rectangle pair as a copy or a fill
        // whose width it truncates apart from its left edge, which leaves a
        // column between two rectangles that meet at a fraction of a pixel
        // (the pieces of a 9-sliced image while it scales). Truncating every
        // corner here, in the frame's coordinates, puts each edge where the
        // triangles' go; then the corners are moved, exact, into a target that
        // holds a part of the frame, which gives the pixels that drawing the
        // whole frame gives.
        moved_.assign(vertices, vertices + vertexCount);
        const auto ox = static_cast<float>(originX_), oy = static_cast<float>(originY_);
        for (Vertex& v : moved_) {
            v.x = (software_ ? std::trunc(v.x) : v.x) - ox;
            v.y = (software_ ? std::trunc(v.y) : v.y) - oy;
        }
        if (software_ && !keepTrianglesApart(indices, vertexCount, indexCount)) {
            triangles_ += static_cast<std::uint64_t>(before);
            return;
        }
        vertices = moved_.data();
    }
    // Our Vertex has the layout of SDL_Vertex minus its float colour; SDL's
    // raw variant takes strided arrays, so no copy is needed.
    const float* xy = &vertices[0].x;
    const SDL_Color* color = reinterpret_cast<const SDL_Color*>(&vertices[0].r);
    const float* uv = &vertices[0].u;
    SDL_RenderGeometryRaw(renderer_, t, xy, sizeof(Vertex), color, sizeof(Vertex), uv, sizeof(Vertex), vertexCount,
                          indices, indexCount, sizeof(int));
    triangles_ += static_cast<std::uint64_t>(before);
}

bool SdlRenderDevice::keepTrianglesApart(const int*& indices, int& vertexCount, int& indexCount) {
    // SDL's software renderer takes two triangles in a row that share two
    // corners (the same indices, or in a draw without indices the same
    // positions) for the halves of a rectangle, and for some such pairs that
    // are not one it fills a rectangle instead of the first triangle: a whole
    // triangle goes missing, or thin strips of it along the edges of a fan
    // of thin triangles. So such a pair gets a triangle of no area between
    // its two (at one vertex of its own, which SDL skips), unless it is a
    // rectangle. Triangles that have no area on whole pixels cover no pixel
    // and are left out.
    const int triangles = indices ? indexCount / 3 : vertexCount / 3;
    auto corner = [&](int k, int i) { return indices ? indices[3 * k + i] : 3 * k + i; };
    auto flat = [](const Vertex& a, const Vertex& b, const Vertex& c) {
        // Exact: whole pixels, multiplied in doubles.
        return (double(b.x) - a.x) * (double(c.y) - a.y) == (double(c.x) - a.x) * (double(b.y) - a.y);
    };
    auto same = [&](int i, int j) {
        return indices ? i == j : (moved_[i].x == moved_[j].x && moved_[i].y == moved_[j].y);
    };
    const int apart = static_cast<int>(moved_.size());  // the separator's vertex, when one is needed
    kept_.clear();
    int previous = -1;  // the last triangle sent
    for (int k = 0; k < triangles; ++k) {
        const int c[3] = {corner(k, 0), corner(k, 1), corner(k, 2)};
        if (flat(moved_[c[0]], moved_[c[1]], moved_[c[2]])) continue;
        if (previous >= 0) {
            const int p[3] = {corner(previous, 0), corner(previous, 1), corner(previous, 2)};
            int shared = 0;
            for (int i : p) shared += same(i, c[0]) || same(i, c[1]) || same(i, c[2]);
            const Vertex* pair[6] = {&moved_[p[0]], &moved_[p[1]], &moved_[p[2]],
                                     &moved_[c[0]], &moved_[c[1]], &moved_[c[2]]};
            if (shared == 2 && !rectanglePair(pair)) kept_.insert(kept_.end(), {apart, apart, apart});
        }
        kept_.insert(kept_.end(), c, c + 3);
        previous = k;
    }
    if (kept_.empty()) return false;
    if (std::find(kept_.begin(), kept_.end(), apart) != kept_.end()) {
        Vertex far = moved_.front();
        far.x = far.y = -1e6f;
        moved_.push_back(far);
        vertexCount = static_cast<int>(moved_.size());
    }
    if (indices) {
        indices = kept_.data();
        indexCount = static_cast<int>(kept_.size());
        return true;
    }
    // Without indices the triangles are laid out in the order to send (the
    // grid's pieces, if any, are in moved_ by now).
    split_.clear();
    for (int i : kept_) split_.push_back(moved_[i]);
    moved_.swap(split_);
    vertexCount = static_cast<int>(moved_.size());
    return true;
}

bool SdlRenderDevice::readPixels(Image& out) {
    // The screen is the viewport: a letterboxed window (sdl_window.h) draws the app in part of its output.
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer_, &viewport);
    const int w = viewport.w, h = viewport.h;
    if (w <= 0 || h <= 0) return false;
    out.width = w;
    out.height = h;
    out.rgba.assign(static_cast<std::size_t>(w) * h * 4, 0);
    SDL_RenderSetClipRect(renderer_, nullptr);
    return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, out.rgba.data(), w * 4) == 0;
}

void SdlRenderDevice::endFrame() { SDL_RenderPresent(renderer_); }

}  // namespace platform
