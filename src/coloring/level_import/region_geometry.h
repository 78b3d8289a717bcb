// RegionGeometry: one region's outline turned into what the level file
// stores: the polygon shrunk by half the outline width (so the black
// background shows between neighbours), its constrained Delaunay triangles
// (holes stay uncovered, as they belong to other regions) and the number
// label at the centre of the largest inscribed circle.
//
//   GeosContext geos;                       // one per thread
//   coloring::Region r;
//   if (buildRegionGeometry(geos, outline, {width, height, 1.0}, r)) ...
#pragma once
#include <cstdint>

#include "coloring/level_format/level_file_data.h"
#include "coloring/level_import/boundary_network.h"

typedef struct GEOSContextHandle_HS* GEOSContextHandle_t;

namespace level_import {

class GeosContext {
public:
    GeosContext();
    ~GeosContext();
    GeosContext(const GeosContext&) = delete;
    GeosContext& operator=(const GeosContext&) = delete;
    GEOSContextHandle_t handle() const { return handle_; }

private:
    GEOSContextHandle_t handle_;
};

struct GeometrySettings {
    int width = 0;  // picture size in pixels
    int height = 0;
    double shrink = 1.0;  // half the outline width
};

// Label size from the room r around the label point: the side of the
// largest square centred on it that fits in a circle of radius r (r *
// sqrt 2), at least 1. The room is the inscribed circle's radius less the
// label's offset from its centre, or the label point's distance from the
// region's border where that is more.
std::int32_t numberSizeForRadius(double radius);

// Fills bounds, label, points and triangles of `out` (id and colour are the
// caller's). Returns false when nothing of the region is left to draw and
// tap: it is then left to the background.
bool buildRegionGeometry(const GeosContext& geos, const RegionOutline& outline, const GeometrySettings& settings,
                         coloring::Region& out);

}  // namespace level_import
