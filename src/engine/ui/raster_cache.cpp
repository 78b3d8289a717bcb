/*
 * Shows a subtree from cached textures, as tiles or as one texture, and redraws only the pixels
 * marked dirty. draw() settles the mode each frame; a false result means the caller draws the
 * subtree itself. Both modes render into textures in the middle of a frame, so the batch is
 * flushed before the device's target changes, and target and clip are put back before the quads
 * are queued. Both compare the scale with that of an earlier frame, kept in last_, to tell a
 * moving scale from a settled one. A refused texture creation turns this cache off from then on.
 */
#include "engine/ui/raster_cache.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/runtime.h"
#include "engine/ui/screen_bounds.h"
#include "engine/ui/ui_draw_batch.h"
#include "engine/ui/ui_draw_context.h"

namespace engine {
namespace {

// Tile textures kept for reuse, so that in a pan the texture of a tile leaving the area can go to
// one entering it; beyond this number they are destroyed.
constexpr int kSpareTextures = 8;

platform::RenderDevice* currentDevice() {
    Runtime* rt = Runtime::currentOrNull();
    return rt ? rt->backend().render.get() : nullptr;
}

// The whole pixels a rectangle touches, two more on each side for edges
// that the rasteriser rounds outwards.
platform::IntRect outerPixels(const Rect& r) {
    const int x0 = static_cast<int>(std::floor(r.x)) - 2, y0 = static_cast<int>(std::floor(r.y)) - 2;
    const int x1 = static_cast<int>(std::ceil(r.x + r.width)) + 2, y1 = static_cast<int>(std::ceil(r.y + r.height)) + 2;
    return {x0, y0, x1 - x0, y1 - y0};
}

platform::IntRect tileRect(int column, int row) {
    return {column * RasterCache::kTileSize, row * RasterCache::kTileSize, RasterCache::kTileSize,
            RasterCache::kTileSize};
}

// Plain integer division rounds towards zero, which would put pixel -1 in tile 0. Here, with tiles
// of 256, -1 and -256 give -1 and -257 gives -2.
int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

RasterCache::~RasterCache() { release(); }

int RasterCache::textureCount() const {
    return static_cast<int>(main_.tiles.size() + overview_.tiles.size() + spare_.size() + (whole_.texture ? 1 : 0));
}

// Textures stay allocated and tiles stay ready, so old pixels can still be shown where a tile is
// not redrawn at once, as with the main tiles during a zoom.
void RasterCache::invalidate() {
    for (Layer* layer : {&main_, &overview_})
        for (Tile& t : layer->tiles) t.dirty = {0, 0, kTileSize, kTileSize};
    whole_.dirty = whole_.bounds;
}

void RasterCache::invalidateLocal(const Rect& local) {
    if (whole_.texture)
        whole_.dirty = unite(whole_.dirty, intersect(outerPixels(screenBounds(whole_.raster, local)), whole_.bounds));
    for (Layer* layer : {&main_, &overview_}) {
        if (!layer->valid) continue;
        const platform::IntRect area = outerPixels(screenBounds(layer->raster, local));
        for (Tile& t : layer->tiles) {
            const platform::IntRect tr = tileRect(t.column, t.row);
            platform::IntRect hit = intersect(area, tr);
            if (isEmpty(hit)) continue;
            // Dirty areas are kept relative to the tile's corner: layer pixels 250 to 270 become
            // 250 to 256 in column 0 and 0 to 14 in column 1.
            hit.x -= tr.x;
            hit.y -= tr.y;
            t.dirty = unite(t.dirty, hit);
        }
    }
}

// Takes tile-sized textures only, because placeTiles() reuses a spare without looking at its size;
// the whole-subtree texture is destroyed directly instead. Without a device the id is just
// forgotten.
void RasterCache::freeTexture(platform::RenderDevice* device, platform::TextureId id) {
    if (!id) return;
    if (device && static_cast<int>(spare_.size()) < kSpareTextures) spare_.push_back(id);
    else if (device) device->destroyTexture(id);
}

void RasterCache::dropTiles(platform::RenderDevice* device, Layer& layer) {
    for (Tile& t : layer.tiles) freeTexture(device, t.texture);
    layer.tiles.clear();
    layer.valid = false;
}

void RasterCache::watchLowMemory() {
    if (lowMemoryListener_) return;
    // The callback captures this, so the listener has to be gone before the object is; release(),
    // which the destructor calls, removes it.
    if (Runtime* rt = Runtime::currentOrNull()) lowMemoryListener_ = rt->onLowMemory([this] { release(); });
}

void RasterCache::unwatchLowMemory() {
    if (!lowMemoryListener_) return;
    if (Runtime* rt = Runtime::currentOrNull()) rt->removeListener(lowMemoryListener_);
    lowMemoryListener_ = 0;
}

// Gives back the spares too, and can be called repeatedly. unsupported_ stays as it is, so a
// device that refused a texture is not asked again. Clearing lastValid_ leaves the next draw no
// earlier scale to compare with.
void RasterCache::release() {
    platform::RenderDevice* device = currentDevice();
    if (device && whole_.texture) device->destroyTexture(whole_.texture);
    whole_ = {};
    unwatchLowMemory();
    for (Layer* layer : {&main_, &overview_}) {
        if (device)
            for (Tile& t : layer->tiles) device->destroyTexture(t.texture);
        layer->tiles.clear();
        layer->valid = false;
    }
    if (device)
        for (platform::TextureId id : spare_) device->destroyTexture(id);
    spare_.clear();
    lastValid_ = false;
}

// Keeps the tiles that cover `area` (layer pixels), frees the others and
// makes the missing ones, wholly dirty. False when that takes too many tiles
// or the device has no render targets.
bool RasterCache::placeTiles(platform::RenderDevice& device, Layer& layer, const platform::IntRect& area) {
    // The last pixel is area.x + area.w - 1: an area from -10 with width 300 ends at 289 and needs
    // columns -1 to 1.
    const int c0 = floorDiv(area.x, kTileSize), c1 = floorDiv(area.x + area.w - 1, kTileSize);
    const int r0 = floorDiv(area.y, kTileSize), r1 = floorDiv(area.y + area.h - 1, kTileSize);
    const bool none = isEmpty(area);
    if (!none && (c1 - c0 + 1) * (r1 - r0 + 1) > kMaxTiles) return false;
    auto wanted = [&](const Tile& t) {
        return !none && t.column >= c0 && t.column <= c1 && t.row >= r0 && t.row <= r1;
    };
    // Unwanted tiles go first, so that their textures can be taken from spare_ for the new ones
    // below.
    for (Tile& t : layer.tiles)
        if (!wanted(t)) freeTexture(&device, std::exchange(t.texture, 0));
    std::erase_if(layer.tiles, [](const Tile& t) { return t.texture == 0; });
    if (none) return true;
    for (int row = r0; row <= r1; ++row)
        for (int column = c0; column <= c1; ++column) {
            const bool have = std::any_of(layer.tiles.begin(), layer.tiles.end(),
                                          [&](const Tile& t) { return t.column == column && t.row == row; });
            if (have) continue;
            platform::TextureId id = 0;
            if (!spare_.empty()) {
                // A spare may still hold another tile's pixels; the new tile starts wholly dirty
                // and not ready, which keeps them from being shown before it is drawn.
                id = spare_.back();
                spare_.pop_back();
            } else {
                id = device.createTargetTexture(kTileSize, kTileSize);
            }
            if (!id) {
                unsupported_ = true;
                return false;
            }
            layer.tiles.push_back({column, row, id, {0, 0, kTileSize, kTileSize}});
        }
    return true;
}

void RasterCache::rasterise(platform::RenderDevice& device, Layer& layer, const DrawSubtree& drawSubtree,
                            const platform::IntRect& view, int spare, bool newOnly) {
    for (Tile& t : layer.tiles) {
        const platform::IntRect tr = tileRect(t.column, t.row);
        platform::IntRect r = intersect(t.dirty, {0, 0, kTileSize, kTileSize});
        if (isEmpty(r) || (newOnly && t.ready)) continue;
        // Tiles in view do not touch the budget, since spare-- is reached only for those outside.
        // With spare = 1 the first such tile passes (1 <= 0 is false) and the next waits with its
        // dirty area kept.
        if (isEmpty(intersect(tr, view)) && spare-- <= 0) continue;  // later
        t.dirty = {};
        t.ready = true;
        // The tile holds the layer's pixels from its corner on: everything
        // below is in layer pixels.
        r.x += tr.x;
        r.y += tr.y;
        rasteriseInto(device, t.texture, tr.x, tr.y, r, layer.raster, drawSubtree, &layer == &overview_);
    }
}

bool RasterCache::rasteriseInto(platform::RenderDevice& device, platform::TextureId texture, int originX, int originY,
                                const platform::IntRect& area, const Mat2D& raster, const DrawSubtree& drawSubtree,
                                bool transient) {
    // The texture stays the target on return: callers switch back to 0 once, after their last
    // rasterisation.
    if (!device.setTarget(texture, originX, originY)) return false;
    device.clearTarget(area);
    {
        UiDrawBatch batch(device);
        UiDrawContext context(batch);
        // Wider than the clip: the rasteriser rounds vertices to its own
        // grid, so a triangle just outside may still reach the clip's pixels.
        // A whole texture leaves nothing out, so its triangles are sent in the
        // order drawing them directly sends them.
        if (!whole) context.setCullRect(platform::IntRect{area.x - 2, area.y - 2, area.w + 4, area.h + 4});
        context.setTransient(transient);
        batch.setClip(area);
        drawSubtree(batch, context, raster, area);
        // Sent while the texture is still the target, or the queued triangles would land in
        // whichever target comes next.
        batch.flush();
    }
    ++tilesRasterised_;
    pixelsRasterised_ += static_cast<std::uint64_t>(area.w) * static_cast<std::uint64_t>(area.h);
    return true;
}

bool RasterCache::drawWhole(UiDrawBatch& batch, const Mat2D& toScreen, const Rect& localRect, std::uint8_t alpha,
                            const platform::IntRect& view, const DrawSubtree& drawSubtree) {
    platform::RenderDevice& device = batch.device();
    if (main_.valid || overview_.valid) {
        dropTiles(&device, main_);
        dropTiles(&device, overview_);
    }
    // Nothing of it shows (a thumbnail in the row below the view): no texture yet.
    if (isEmpty(intersect(outerPixels(screenBounds(toScreen, localRect)), view))) return true;
    auto dropTexture = [&] {
        if (whole_.texture) device.destroyTexture(whole_.texture);
        whole_ = {};
    };
    // A scale that differs from last frame's is still moving: no texture for it.
    const bool steady = !lastValid_ || (toScreen.a == last_.a && toScreen.d == last_.d);
    last_ = toScreen;
    lastValid_ = true;
    // Translation is left out of the comparison: a move alone reuses the texture.
    const bool same = whole_.texture && toScreen.a == whole_.raster.a && toScreen.d == whole_.raster.d &&
                      localRect == whole_.local;
    if (!same) {
        if (!steady) {
            dropTexture();
            return false;
        }
        // Drawn at a whole-pixel position, so that wherever the texture is put
        // by whole pixels it shows what drawing the subtree there gives; and
        // with the texture's corner at its origin, so that the device gets the
        // vertices as floats, shifted, and none is negative.
        Mat2D raster = toScreen;
        raster.tx = std::round(raster.tx);
        raster.ty = std::round(raster.ty);
        platform::IntRect bounds = outerPixels(screenBounds(raster, localRect));
        // Offset of the texture's corner from the rounded origin. With scale 1, a left edge at
        // local x = 0 and tx = 100.4, the rounded tx is 100, bounds.x 98, at.x -2 and the shifted
        // tx 2; when tx is 150.7 later, the quad starts at 151 - 2 = 149.
        whole_.at = {static_cast<float>(bounds.x) - raster.tx, static_cast<float>(bounds.y) - raster.ty};
        raster.tx -= static_cast<float>(bounds.x);
        raster.ty -= static_cast<float>(bounds.y);
        bounds.x = bounds.y = 0;
        if (bounds.w > kMaxWholeSize || bounds.h > kMaxWholeSize) {
            dropTexture();
            return false;
        }
        if (whole_.texture && (bounds.w != whole_.bounds.w || bounds.h != whole_.bounds.h)) dropTexture();
        if (!whole_.texture) whole_.texture = device.createTargetTexture(bounds.w, bounds.h);
        if (!whole_.texture) {
            unsupported_ = true;
            return false;
        }
        whole_.bounds = bounds;
        whole_.raster = raster;
        whole_.local = localRect;
        whole_.dirty = bounds;
    }
    const platform::IntRect dirty = intersect(whole_.dirty, whole_.bounds);
    if (!isEmpty(dirty)) {
        batch.flush();
        const bool known = rasteriseInto(device, whole_.texture, 0, 0, dirty, whole_.raster, drawSubtree, false);
        device.setTarget(0);
        device.setClip(batch.clip());
        if (!known) {
            // The device lost the texture: a new one is drawn next frame.
            whole_ = {};
            return false;
        }
        whole_.dirty = {};
    }
    static const int quad[6] = {0, 1, 2, 2, 3, 0};
    const float x0 = std::round(toScreen.tx) + whole_.at.x, y0 = std::round(toScreen.ty) + whole_.at.y;
    const float x1 = x0 + static_cast<float>(whole_.bounds.w), y1 = y0 + static_cast<float>(whole_.bounds.h);
    int base = 0;
    platform::Vertex* v = batch.appendVertices(whole_.texture, 4, base);
    v[0] = {x0, y0, 255, 255, 255, alpha, 0, 0};
    v[1] = {x1, y0, 255, 255, 255, alpha, 1, 0};
    v[2] = {x1, y1, 255, 255, 255, alpha, 1, 1};
    v[3] = {x0, y1, 255, 255, 255, alpha, 0, 1};
    batch.appendIndices(quad, 6, base);
    return true;
}

void RasterCache::composite(UiDrawBatch& batch, const Layer& layer, const Mat2D& layerToScreen,
                            std::uint8_t alpha) const {
    static const int quad[6] = {0, 1, 2, 2, 3, 0};
    for (const Tile& t : layer.tiles) {
        if (!t.ready) continue;
        const platform::IntRect r = tileRect(t.column, t.row);
        // Two opposite corners suffice because draw() admits no rotation or shear. Neighbours
        // compute their common edge from the same layer coordinate, so the stretched tiles meet
        // without a gap.
        const Vec2 a = layerToScreen.apply({static_cast<float>(r.x), static_cast<float>(r.y)});
        const Vec2 b = layerToScreen.apply({static_cast<float>(r.x + r.w), static_cast<float>(r.y + r.h)});
        int base = 0;
        platform::Vertex* v = batch.appendVertices(t.texture, 4, base);
        v[0] = {a.x, a.y, 255, 255, 255, alpha, 0, 0};
        v[1] = {b.x, a.y, 255, 255, 255, alpha, 1, 0};
        v[2] = {b.x, b.y, 255, 255, 255, alpha, 1, 1};
        v[3] = {a.x, b.y, 255, 255, 255, alpha, 0, 1};
        batch.appendIndices(quad, 6, base);
    }
}

void RasterCache::compositeShifted(UiDrawBatch& batch, Vec2 shift, std::uint8_t alpha,
                                   const platform::IntRect& inner) const {
    static const int quad[6] = {0, 1, 2, 2, 3, 0};
    platform::RenderDevice& device = batch.device();
    auto put = [&](const Tile& t, const platform::IntRect& part) {
        if (isEmpty(part)) return;
        const platform::IntRect tr = tileRect(t.column, t.row);
        const float x0 = static_cast<float>(part.x) + shift.x, y0 = static_cast<float>(part.y) + shift.y;
        const float x1 = x0 + static_cast<float>(part.w), y1 = y0 + static_cast<float>(part.h);
        // Texture coordinates are fractions of the tile: a part starting 64 pixels in has u0 = 64
        // / 256 = 0.25.
        const float u0 = static_cast<float>(part.x - tr.x) / kTileSize,
                    v0 = static_cast<float>(part.y - tr.y) / kTileSize;
        const float u1 = u0 + static_cast<float>(part.w) / kTileSize, v1 = v0 + static_cast<float>(part.h) / kTileSize;
        int base = 0;
        platform::Vertex* v = batch.appendVertices(t.texture, 4, base);
        v[0] = {x0, y0, 255, 255, 255, alpha, u0, v0};
        v[1] = {x1, y0, 255, 255, 255, alpha, u1, v0};
        v[2] = {x1, y1, 255, 255, 255, alpha, u1, v1};
        v[3] = {x0, y1, 255, 255, 255, alpha, u0, v1};
        batch.appendIndices(quad, 6, base);
    };
    // Copied: the parts inside the opaque rectangle. Blended: the rest of each
    // tile, as up to four strips around that part.
    const bool copy = alpha == 255 && !isEmpty(inner);
    for (const Tile& t : main_.tiles) {
        if (!t.ready) continue;
        const platform::IntRect tr = tileRect(t.column, t.row);
        const platform::IntRect in = copy ? intersect(tr, inner) : platform::IntRect{};
        if (isEmpty(in)) {
            put(t, tr);
            continue;
        }
        // Strips above, below, left and right of the copied part. For the tile at (0, 0) with
        // inner starting at (2, 2) and reaching past the tile, these are 256 x 2, nothing, 2 x 254
        // and nothing; put() drops the empty ones.
        put(t, {tr.x, tr.y, tr.w, in.y - tr.y});
        put(t, {tr.x, in.y + in.h, tr.w, tr.y + tr.h - in.y - in.h});
        put(t, {tr.x, in.y, in.x - tr.x, in.h});
        put(t, {in.x + in.w, in.y, tr.x + tr.w - in.x - in.w, in.h});
    }
    if (!copy) return;
    batch.flush();
    for (const Tile& t : main_.tiles) {
        const platform::IntRect in = intersect(tileRect(t.column, t.row), inner);
        if (!t.ready || isEmpty(in)) continue;
        // Blending is a setting of the texture while the batch draws late, so each copied part is
        // flushed between switching it off and on. The flush before the loop protects the blended
        // strips in the same way, as they use the same textures.
        device.setTextureBlending(t.texture, false);
        put(t, in);
        batch.flush();
        device.setTextureBlending(t.texture, true);
    }
}

bool RasterCache::coversView(const Layer& layer, const Mat2D& layerToScreen, const platform::IntRect& view) const {
    if (layer.tiles.empty()) return false;
    platform::IntRect covered;
    for (const Tile& t : layer.tiles) {
        if (!t.ready) return false;
        covered = unite(covered, tileRect(t.column, t.row));
    }
    // The tiles are a full grid over their bounding box.
    const long long grid = static_cast<long long>(covered.w / kTileSize) * (covered.h / kTileSize);
    if (grid != static_cast<long long>(layer.tiles.size())) return false;
    const Rect r = screenBounds(layerToScreen, {static_cast<float>(covered.x), static_cast<float>(covered.y),
                                                static_cast<float>(covered.w), static_cast<float>(covered.h)});
    return r.x <= static_cast<float>(view.x) && r.y <= static_cast<float>(view.y) &&
           r.x + r.width >= static_cast<float>(view.x + view.w) &&
           r.y + r.height >= static_cast<float>(view.y + view.h);
}

bool RasterCache::prepareOverview(platform::RenderDevice& device, const Rect& localRect) {
    // Changed content does not lead to a new overview: it is marked on the tiles, which are kept
    // as long as the rectangle is the same.
    if (overview_.valid && localRect == overviewRect_) return true;
    dropTiles(&device, overview_);
    // No finer than one pixel per local unit: it only stands in while zooming.
    const float s = std::min(1.f, static_cast<float>(kOverviewSize) / std::max(localRect.width, localRect.height));
    // Scales and flips y: the rectangle's left edge goes to x = 0 and its top, y + height, to row
    // 0. A rectangle of 4096 x 2048 gets s = 0.25, thus 1024 x 512 pixels in 4 x 2 tiles.
    overview_.raster = {s, 0, 0, -s, -localRect.x * s, (localRect.y + localRect.height) * s};
    overview_.bounds = {0, 0, static_cast<int>(std::ceil(localRect.width * s)),
                        static_cast<int>(std::ceil(localRect.height * s))};
    overviewRect_ = localRect;
    overview_.valid = true;
    return placeTiles(device, overview_, overview_.bounds);
}

void RasterCache::restartTiles(platform::RenderDevice& device, const Mat2D& toScreen, const Rect& localRect) {
    dropTiles(&device, main_);
    // Layer pixels are the screen pixels of this moment; later positions are expressed as a shift
    // from here. The tiles themselves are made by drawSettled(), which knows the view.
    main_.raster = toScreen;
    const Rect onScreen = screenBounds(toScreen, localRect);
    main_.bounds = outerPixels(onScreen);
    // Two pixels in from each edge, whatever way the rasteriser rounds.
    const int x0 = static_cast<int>(std::floor(onScreen.x)) + 2, y0 = static_cast<int>(std::floor(onScreen.y)) + 2;
    const int x1 = static_cast<int>(std::floor(onScreen.x + onScreen.width)) - 2;
    const int y1 = static_cast<int>(std::floor(onScreen.y + onScreen.height)) - 2;
    // An empty inner rectangle makes compositeShifted() blend everything, as needed for content
    // that may be see-through and for rectangles too small to have an inside.
    main_.inner = opaque ? platform::IntRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)} : platform::IntRect{};
    main_.valid = true;
}

bool RasterCache::drawSettled(UiDrawBatch& batch, const Mat2D& toScreen, std::uint8_t alpha,
                              const platform::IntRect& view, const DrawSubtree& drawSubtree) {
    platform::RenderDevice& device = batch.device();
    // Where the layer is now: the tiles move by whole pixels.
    const Vec2 shift{std::round(toScreen.tx - main_.raster.tx), std::round(toScreen.ty - main_.raster.ty)};
    // The view in layer pixels: with a shift of 30, screen pixels 0 to 800 show layer pixels -30
    // to 770, and the margin widens that to -158 to 898.
    platform::IntRect layerView = view;
    layerView.x -= static_cast<int>(shift.x);
    layerView.y -= static_cast<int>(shift.y);
    const platform::IntRect around{layerView.x - kMargin, layerView.y - kMargin, layerView.w + 2 * kMargin,
                                   layerView.h + 2 * kMargin};
    if (!placeTiles(device, main_, intersect(around, main_.bounds))) {
        release();
        return false;
    }
    rasterise(device, main_, drawSubtree, layerView, 1, false);
    // The overview is kept up to date only when it is needed; a new one is
    // drawn a tile per frame meanwhile.
    rasterise(device, overview_, drawSubtree, {}, 1, true);
    device.setTarget(0);
    device.setClip(batch.clip());
    compositeShifted(batch, shift, alpha, main_.inner);
    return true;
}

void RasterCache::drawZooming(UiDrawBatch& batch, const Mat2D& toScreen, std::uint8_t alpha,
                              const platform::IntRect& view, const DrawSubtree& drawSubtree) {
    platform::RenderDevice& device = batch.device();
    // Passing the overview's own bounds as the view puts its tiles in view, so their dirty parts
    // are brought up to date at once.
    rasterise(device, overview_, drawSubtree, overview_.bounds, 0, false);
    device.setTarget(0);
    device.setClip(batch.clip());
    stretched_ = true;
    // From main layer pixels back to local and on to the screen: rasterised at scale 1 and shown
    // at 2, a tile covers 512 pixels.
    const Mat2D mainToScreen = toScreen * main_.raster.inverse();
    // The overview is needed only where the stretched tiles leave a gap in the view.
    if (!coversView(main_, mainToScreen, view))
        composite(batch, overview_, toScreen * overview_.raster.inverse(), alpha);
    composite(batch, main_, mainToScreen, alpha);
}

bool RasterCache::drawTiles(UiDrawBatch& batch, const Mat2D& toScreen, const Rect& localRect, std::uint8_t alpha,
                            const platform::IntRect& view, const DrawSubtree& drawSubtree) {
    platform::RenderDevice& device = batch.device();
    if (whole_.texture) {
        device.destroyTexture(whole_.texture);
        whole_ = {};
    }
    const bool steady = lastValid_ && toScreen.a == last_.a && toScreen.d == last_.d;
    last_ = toScreen;
    lastValid_ = true;
    const bool sameScale = main_.valid && toScreen.a == main_.raster.a && toScreen.d == main_.raster.d;
    // Zooming from 1 to 2 without holdScale: the first frame at 2 differs from last_ and stretches
    // the old tiles; the second is steady and goes on to restartTiles(). A first draw has no main
    // tiles to stretch, so it does not count as zooming.
    const bool zooming = main_.valid && !sameScale && (holdScale || !steady);
    batch.flush();
    // The small copy of the whole subtree, for zooming out past the tiles.
    if (!prepareOverview(device, localRect)) {
        release();
        return false;
    }
    if (zooming) {
        drawZooming(batch, toScreen, alpha, view, drawSubtree);
        return true;
    }
    // Settled at a new scale (or the first time): the tiles start again.
    if (!sameScale) restartTiles(device, toScreen, localRect);
    return drawSettled(batch, toScreen, alpha, view, drawSubtree);
}

bool RasterCache::draw(UiDrawBatch& batch, const Mat2D& toScreen, const Rect& localRect, float alpha,
                       const std::optional<platform::IntRect>& clip, const platform::IntRect& screen,
                       const DrawSubtree& drawSubtree) {
    stretched_ = false;
    // Cached textures are put up as upright rectangles, which cannot show rotation or shear, and a
    // zero scale could not be inverted. Each refusal here also frees the textures, so a disabled
    // cache keeps none after its next draw.
    if (!enabled || unsupported_ || toScreen.b != 0 || toScreen.c != 0 || toScreen.a == 0 || toScreen.d == 0 ||
        localRect.width <= 0 || localRect.height <= 0) {
        release();
        return false;
    }
    watchLowMemory();
    const auto a = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.f, 1.f) * 255));
    const platform::IntRect view = clip ? intersect(*clip, screen) : screen;
    return whole ? drawWhole(batch, toScreen, localRect, a, view, drawSubtree)
                 : drawTiles(batch, toScreen, localRect, a, view, drawSubtree);
}

}  // namespace engine
