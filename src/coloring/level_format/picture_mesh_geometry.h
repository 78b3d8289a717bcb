// The triangles of a level's picture. A black rectangle the size of the
// picture lies underneath; every region is drawn on top as its triangles, so
// the gaps between regions show black as outlines. A region is white until it
// is coloured, then its palette colour. In the game view the uncoloured
// regions of the selected colour are left out of the base images and drawn by
// a last overlay image instead, with white vertices and UVs into a repeating
// highlight pattern.
//
// The regions are spread over several images (meshes) in file order, at most
// kMaxVertsPerPictureImage region vertices each; a region is never split, so
// a single larger region gets an image of its own. The app's picture images
// and leveltool's renderer both build their meshes here.
//
//   auto images = planPictureImages(data, /*withOverlay=*/true);
//   for (const PictureImagePlan& image : images) {
//       PictureMeshInput in{image, selectedColor, width, height};
//       buildPictureImageMesh(data, isColored, in, mesh);   // then hand mesh to a graphic
//   }
//
// Positions are picture pixels (origin bottom-left, y up) minus the image's
// pivot offset; a region point (px, py) lies at (minX + px, minY + py).
// Standard library only.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "coloring/level_format/level_file_data.h"

namespace coloring {

inline constexpr std::int32_t kMaxVertsPerPictureImage = 60000;

// Which regions one picture image draws and how.
struct PictureImagePlan {
    std::int32_t regionIndexOffset = 0;  // id of the image's first region
    std::int32_t regionCount = 0;
    bool createBackground = false;        // the black rectangle, first image only
    bool displaySelectedRegions = false;  // the highlight overlay (all regions)
    bool operator==(const PictureImagePlan&) const = default;
};

// The images of a picture in drawing order: the region groups (the first one
// with the background; it may hold no regions when the first region alone is
// over the limit), then the overlay over all regions when withOverlay.
std::vector<PictureImagePlan> planPictureImages(const LevelFileData& data, bool withOverlay,
                                                std::int64_t maxVertices = kMaxVertsPerPictureImage);

struct PictureVertex {
    float x = 0, y = 0;
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    float u = 0, v = 0;  // v up, in texture sizes (beyond 1 means the pattern repeats)
};

struct PictureMesh {
    std::vector<PictureVertex> vertices;
    std::vector<std::int32_t> indices;  // three per triangle
    void clear() {
        vertices.clear();
        indices.clear();
    }
};

struct PictureMeshInput {
    PictureImagePlan image;
    std::int32_t selectedColorIndex = -1;       // -1: none (thumbnails draw every region)
    float rectWidth = 0, rectHeight = 0;        // the image's rectangle (the picture's size): background size
    float pivotOffsetX = 0, pivotOffsetY = 0;   // pivot × rectangle size, subtracted from every position
    float textureWidth = 0, textureHeight = 0;  // the overlay's pattern; 0 when the image has none
};

// Whether the region with this id is coloured in the level's progress.
using RegionColoredQuery = std::function<bool(std::int32_t regionId)>;

// Replaces `out` with the mesh of one picture image. Regions outside the
// data are ignored; a coloured region whose colour index is not in the
// palette (only a damaged save can say so) stays white.
void buildPictureImageMesh(const LevelFileData& data, const RegionColoredQuery& isColored, const PictureMeshInput& in,
                           PictureMesh& out);

}  // namespace coloring
