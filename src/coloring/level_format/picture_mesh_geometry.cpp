/*
 * Splits a picture into images, then builds one image's vertices and indices at a time.
 * planPictureImages looks only at point counts, while buildPictureImageMesh applies the selection
 * and the colouring progress. A plan therefore stays usable while regions are being painted, and
 * only the meshes need building again. Base and overlay images must be built with the same
 * selection and progress, because each leaves out what the other draws.
 */
#include "coloring/level_format/picture_mesh_geometry.h"

#include <algorithm>

#include "coloring/level_format/level_file_writer.h"

namespace coloring {
namespace {

struct Rgba8 {
    std::uint8_t r, g, b, a;
};

constexpr Rgba8 kWhite{255, 255, 255, 255};
constexpr Rgba8 kBlack{0, 0, 0, 255};

// colorComponentToByte clamps to 0..255, so the narrowing cast loses nothing.
Rgba8 to8(const LevelColor& c) {
    auto ch = [](float v) { return static_cast<std::uint8_t>(colorComponentToByte(v)); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

void addVertex(PictureMesh& m, float x, float y, Rgba8 c, float u, float v) {
    m.vertices.push_back({x, y, c.r, c.g, c.b, c.a, u, v});
}

// Must run on an empty mesh, since its indices are the literal vertex numbers 0 to 3. With width
// 200 and pivot offset 100, x runs from -100 to 100.
void addBlackBackground(PictureMesh& m, const PictureMeshInput& in) {
    const float x0 = -in.pivotOffsetX, y0 = -in.pivotOffsetY;
    const float x1 = in.rectWidth - in.pivotOffsetX, y1 = in.rectHeight - in.pivotOffsetY;
    addVertex(m, x0, y0, kBlack, 0, 0);
    addVertex(m, x0, y1, kBlack, 0, 0);
    addVertex(m, x1, y1, kBlack, 0, 0);
    addVertex(m, x1, y0, kBlack, 0, 0);
    m.indices.insert(m.indices.end(), {0, 1, 2, 0, 2, 3});
}

}  // namespace

std::vector<PictureImagePlan> planPictureImages(const LevelFileData& data, bool withOverlay, std::int64_t maxVertices) {
    std::vector<PictureImagePlan> images(1);
    images[0].createBackground = true;
    std::int64_t vertices = 0;
    const auto regionCount = static_cast<std::int32_t>(data.regions.size());
    for (std::int32_t i = 0; i < regionCount; ++i) {
        const auto points = static_cast<std::int64_t>(data.regions[i].points.size());
        // Tested before the region is added. With a limit of 60000, regions of 50000, 8000 and
        // 5000 points put the first two together (58000) and start a new image at the third. The
        // background's 4 vertices are not counted.
        if (vertices + points > maxVertices) {
            PictureImagePlan next;
            next.regionIndexOffset = i;
            images.push_back(next);
            vertices = 0;
        }
        ++images.back().regionCount;
        vertices += points;
    }
    if (withOverlay) {
        // Starts at region 0 and spans them all, whatever the vertex limit.
        PictureImagePlan overlay;
        overlay.regionCount = regionCount;
        overlay.displaySelectedRegions = true;
        images.push_back(overlay);
    }
    return images;
}

void buildPictureImageMesh(const LevelFileData& data, const RegionColoredQuery& isColored, const PictureMeshInput& in,
                           PictureMesh& out) {
    out.clear();
    const PictureImagePlan& image = in.image;
    const auto total = static_cast<std::int64_t>(data.regions.size());
    const std::int64_t first = std::clamp<std::int64_t>(image.regionIndexOffset, 0, total);
    // The sum is made in 64 bits so a large offset plus count cannot overflow. Using first as the
    // lower bound turns a negative count into an empty range.
    const std::int64_t last = std::clamp<std::int64_t>(std::int64_t{image.regionIndexOffset} + image.regionCount, first,
                                                       total);
    const bool textured = in.textureWidth > 0 && in.textureHeight > 0;

    // Counts regions that may be skipped below too, so the reservation is an upper bound.
    std::size_t vertexCount = image.createBackground ? 4 : 0, indexCount = image.createBackground ? 6 : 0;
    for (std::int64_t k = first; k < last; ++k) {
        vertexCount += data.regions[k].points.size();
        indexCount += data.regions[k].triangles.size();
    }
    out.vertices.reserve(vertexCount);
    out.indices.reserve(indexCount);
    if (image.createBackground) addBlackBackground(out, in);

    // Region indices start at 0 within each region, so they are shifted past the vertices already
    // present: 4 after a background, 14 after a further region of 10 points.
    auto offset = static_cast<std::int32_t>(out.vertices.size());
    for (std::int64_t k = first; k < last; ++k) {
        const Region& region = data.regions[k];
        const auto id = static_cast<std::int32_t>(k);  // a region's id is its position
        // The test for >= 0 keeps a region with colour index -1 from matching a selection of -1,
        // which means none.
        const bool selected = region.colorIndex >= 0 && region.colorIndex == in.selectedColorIndex;
        const bool colored = isColored && isColored(id);
        // The two conditions are exact opposites, so a region is drawn either by its base image or
        // by the overlay, never by both.
        const bool drawn = image.displaySelectedRegions ? selected && !colored : !selected || colored;
        if (!drawn) continue;

        const bool inPalette = region.colorIndex >= 0 &&
                               static_cast<std::size_t>(region.colorIndex) < data.colors.size();
        const Rgba8 color = colored && inPalette ? to8(data.colors[region.colorIndex]) : kWhite;
        const bool patterned = selected && !colored && textured;
        const auto minX = static_cast<float>(region.bounds.minX), minY = static_cast<float>(region.bounds.minY);
        for (const LevelPoint& p : region.points) {
            const float x = p.x + minX, y = p.y + minY;
            // Taken from the picture position before the pivot is subtracted, so the pattern runs
            // on unbroken from region to region. At x 256 with a texture 128 wide, u is 2.
            const float u = patterned ? x / in.textureWidth : 0.f;
            const float v = patterned ? y / in.textureHeight : 0.f;
            addVertex(out, x - in.pivotOffsetX, y - in.pivotOffsetY, color, u, v);
        }
        for (std::int32_t t : region.triangles) out.indices.push_back(t + offset);
        // Advances only for regions drawn; a skipped one adds no vertices, so counting it would
        // shift all later triangles.
        offset += static_cast<std::int32_t>(region.points.size());
    }
}

}  // namespace coloring
