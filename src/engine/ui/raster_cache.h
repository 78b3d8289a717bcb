// RasterCache: draws its object's subtree from textures instead of from its
// triangles. The subtree is rasterised into render-target tiles in screen
// pixels at the current scale, and each frame the tiles are drawn at the
// current position, so panning costs a few texture copies however many
// vertices the subtree has. For subtrees whose drawing rarely changes and is
// expensive to draw (a picture of a million vertices).
//
//   auto* cache = pictureObject.addComponent<RasterCache>();
//   cache->invalidateLocal(regionRect);   // a part changed: only its pixels are drawn again
//   cache->invalidate();                  // everything changed
//   cache->holdScale = pinching;          // keep stretching the tiles while a zoom runs
//   cache->release();                     // frees the textures (a new picture comes)
//
// The cache cannot see changes below it: whoever changes the subtree says
// what changed. A change of scale first stretches the tiles of the last
// scale (and, under them, a small copy of the whole subtree, for the parts
// that come into view when zooming out); once the scale has stayed the same
// for a frame and holdScale is clear, the visible tiles are drawn again at
// the new scale. Tiles in the margin, out of view, are drawn one per frame,
// and the overview only while zooming (or once, after a new picture), so a
// pan or a tap does not pay for them at once. Drawn at the scale and whole-pixel position it was
// rasterised at, the result is what drawing the subtree directly gives; at
// other positions the tiles are placed to the nearest whole pixel.
//
// Only tiles within kMargin pixels of the visible area (the clip above the
// object, or the screen) exist: at most kMaxTiles of kTileSize^2 pixels, plus
// the overview of at most kOverviewSize^2. A rotated transform, a device
// without render targets or a view that needs more tiles draws the subtree
// directly instead. Opacity of groups above the object is applied when the
// tiles are drawn, so it is exact for opaque content (a CanvasGroup on the
// object itself would count twice: put it on a parent).
//
// With `whole` set, the cache is for small subtrees that move about (the
// thumbnails of a scrolling grid): the whole subtree goes into one texture of
// its on-screen pixel size, whatever part of it is in view, once; from then on
// each frame draws that texture as one quad at the current position, to the
// nearest whole pixel, until the subtree is invalidated, released, resized or
// rescaled. A subtree wholly outside the clip is not drawn at all (no texture
// is made for it yet). While its scale changes from frame to frame (an
// animation) it is drawn directly, and again into the texture once the scale
// holds. A subtree wider or taller than kMaxWholeSize pixels is drawn directly.
// The texture's corner is its pixel (0, 0): its vertices are the screen's less
// a whole number of pixels, so wherever it is put by whole pixels it shows
// what the meshes give there, as long as that subtraction is exact in floats
// (scales of few binary digits, as the thumbnails' fitted ones are; with
// others a vertex a float step from a pixel edge may land on its other side)
// and the subtree does not cross the screen's top or left edge unclipped (the
// software renderer rounds negative positions towards zero).
//
//   { "type": "RasterCache", "whole": true }   // on the thumbnail's picture object
//
// Every cache frees its textures on the low-memory notification; what is on
// screen is drawn into new ones when it is next shown. A texture the device
// no longer knows (lost with its context) is made and drawn again.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "platform/devices/render_device.h"

namespace engine {

class UiDrawBatch;
class UiDrawContext;

class RasterCache : public Component {
public:
    static constexpr int kTileSize = 256;
    static constexpr int kMargin = 128;
    static constexpr int kOverviewSize = 1024;
    static constexpr int kMaxTiles = 120;
    static constexpr int kMaxWholeSize = 2048;

    bool enabled = true;
    bool holdScale = false;
    // The subtree covers its rectangle with opaque pixels (a picture on its
    // background): inside the rectangle the tiles are copied, not blended.
    bool opaque = false;
    // One texture for the whole subtree, drawn once (see above).
    bool whole = false;

    ~RasterCache() override;
    void visitFields(FieldVisitor& v) override {
        v.field("enabled", enabled);
        v.field("opaque", opaque);
        v.field("whole", whole);
    }
    void onDetached() override { release(); }

    void invalidate();
    // A rectangle in the object's local coordinates.
    void invalidateLocal(const Rect& local);
    void release();

    // Draws the subtree into the target the batch draws to (toTarget: local
    // to target pixels), clipped, with opacity 1.
    using DrawSubtree = std::function<void(UiDrawBatch& batch, UiDrawContext& context, const Mat2D& toTarget,
                                           const platform::IntRect& clip)>;
    // Called by the canvas renderer instead of drawing the subtree. False when
    // the subtree must be drawn directly this frame.
    bool draw(UiDrawBatch& batch, const Mat2D& toScreen, const Rect& localRect, float alpha,
              const std::optional<platform::IntRect>& clip, const platform::IntRect& screen,
              const DrawSubtree& drawSubtree);

    // Statistics (tests, benchmarks).
    int tileCount() const { return static_cast<int>(main_.tiles.size()); }
    int textureCount() const;
    // Rasterisations so far: of a tile, whole or in part, or of the whole texture.
    int tilesRasterised() const { return tilesRasterised_; }
    // Pixels rasterised so far.
    std::uint64_t pixelsRasterised() const { return pixelsRasterised_; }
    // The texture of the whole subtree (0: none yet).
    platform::TextureId wholeTexture() const { return whole_.texture; }
    // The last frame drew tiles stretched from another scale.
    bool stretched() const { return stretched_; }

private:
    struct Tile {
        int column = 0, row = 0;
        platform::TextureId texture = 0;
        platform::IntRect dirty;  // tile pixels to draw again; empty when none
        bool ready = false;       // drawn at least once
    };
    struct Layer {
        bool valid = false;
        Mat2D raster;              // local -> layer pixels
        platform::IntRect bounds;  // the subtree's rectangle in layer pixels
        platform::IntRect inner;   // pixels wholly inside it
        std::vector<Tile> tiles;
    };

    // The whole subtree in one texture.
    struct Whole {
        platform::TextureId texture = 0;
        platform::IntRect bounds;  // texture pixels: (0, 0, width, height)
        Mat2D raster;              // local -> texture pixels
        Vec2 at;                   // the texture's corner from the local origin, in screen pixels
        Rect local;                // the subtree's rectangle when it was drawn
        platform::IntRect dirty;   // texture pixels to draw again
    };

    // The drawing modes draw() chooses between; `view` is the visible area (the
    // clip within the screen). False: draw the subtree directly this frame.
    bool drawWhole(UiDrawBatch& batch, const Mat2D& toScreen, const Rect& localRect, std::uint8_t alpha,
                   const platform::IntRect& view, const DrawSubtree& drawSubtree);
    bool drawTiles(UiDrawBatch& batch, const Mat2D& toScreen, const Rect& localRect, std::uint8_t alpha,
                   const platform::IntRect& view, const DrawSubtree& drawSubtree);
    // The tiles' two ways of showing: at their own scale, moved by whole
    // pixels; or stretched from their scale while it changes, the overview
    // filling what they leave uncovered.
    bool drawSettled(UiDrawBatch& batch, const Mat2D& toScreen, std::uint8_t alpha, const platform::IntRect& view,
                     const DrawSubtree& drawSubtree);
    void drawZooming(UiDrawBatch& batch, const Mat2D& toScreen, std::uint8_t alpha, const platform::IntRect& view,
                     const DrawSubtree& drawSubtree);
    // A new overview when there is none or the rectangle changed; false when its tiles cannot be made.
    bool prepareOverview(platform::RenderDevice& device, const Rect& localRect);
    // The main layer starts again at the current scale, wholly undrawn.
    void restartTiles(platform::RenderDevice& device, const Mat2D& toScreen, const Rect& localRect);
    // Draws `area` (layer pixels) of the subtree into a target texture whose
    // top-left pixel is `origin`; false when the device does not know it.
    bool rasteriseInto(platform::RenderDevice& device, platform::TextureId texture, int originX, int originY,
                       const platform::IntRect& area, const Mat2D& raster, const DrawSubtree& drawSubtree,
                       bool transient);
    void watchLowMemory();
    void unwatchLowMemory();
    bool placeTiles(platform::RenderDevice& device, Layer& layer, const platform::IntRect& area);
    // Draws the dirty parts of the tiles (with newOnly, of those never drawn);
    // of those outside `view` (layer pixels; empty: none is), at most `spare`.
    void rasterise(platform::RenderDevice& device, Layer& layer, const DrawSubtree& drawSubtree,
                   const platform::IntRect& view, int spare, bool newOnly);
    void composite(UiDrawBatch& batch, const Layer& layer, const Mat2D& layerToScreen, std::uint8_t alpha) const;
    // Settled tiles at a whole-pixel shift; the parts inside `inner` copied.
    void compositeShifted(UiDrawBatch& batch, Vec2 shift, std::uint8_t alpha, const platform::IntRect& inner) const;
    // The layer's tiles, drawn through the mapping, cover the whole view.
    bool coversView(const Layer& layer, const Mat2D& layerToScreen, const platform::IntRect& view) const;
    void dropTiles(platform::RenderDevice* device, Layer& layer);
    void freeTexture(platform::RenderDevice* device, platform::TextureId id);

    Layer main_, overview_;
    Whole whole_;
    int lowMemoryListener_ = 0;
    Rect overviewRect_;
    std::vector<platform::TextureId> spare_;
    Mat2D last_;
    bool lastValid_ = false;
    bool unsupported_ = false;
    bool stretched_ = false;
    int tilesRasterised_ = 0;
    std::uint64_t pixelsRasterised_ = 0;
};

}  // namespace engine
