#include "coloring/level_import/region_geometry.h"

#include <geos_c.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "coloring/level_format/region_hit_test.h"
#include "engine/log.h"
#include "platform/support/shared_library.h"

namespace level_import {
namespace {

// GEOS, opened when the first region is built rather than linked: binding it
// at start-up costs every run of the app, and only importing a picture needs it.
struct GeosLibrary {
    decltype(&::GEOSArea_r) GEOSArea_r = nullptr;
    decltype(&::GEOSBufferWithStyle_r) GEOSBufferWithStyle_r = nullptr;
    decltype(&::GEOSBoundary_r) GEOSBoundary_r = nullptr;
    decltype(&::GEOSDifference_r) GEOSDifference_r = nullptr;
    decltype(&::GEOSDistance_r) GEOSDistance_r = nullptr;
    decltype(&::GEOSPrepare_r) GEOSPrepare_r = nullptr;
    decltype(&::GEOSPreparedDistance_r) GEOSPreparedDistance_r = nullptr;
    decltype(&::GEOSPreparedGeom_destroy_r) GEOSPreparedGeom_destroy_r = nullptr;
    decltype(&::GEOSGeom_createPointFromXY_r) GEOSGeom_createPointFromXY_r = nullptr;
    decltype(&::GEOSUnion_r) GEOSUnion_r = nullptr;
    decltype(&::GEOSConstrainedDelaunayTriangulation_r) GEOSConstrainedDelaunayTriangulation_r = nullptr;
    decltype(&::GEOSContext_setErrorMessageHandler_r) GEOSContext_setErrorMessageHandler_r = nullptr;
    decltype(&::GEOSContext_setNoticeMessageHandler_r) GEOSContext_setNoticeMessageHandler_r = nullptr;
    decltype(&::GEOSCoordSeq_copyFromBuffer_r) GEOSCoordSeq_copyFromBuffer_r = nullptr;
    decltype(&::GEOSCoordSeq_getSize_r) GEOSCoordSeq_getSize_r = nullptr;
    decltype(&::GEOSCoordSeq_getXY_r) GEOSCoordSeq_getXY_r = nullptr;
    decltype(&::GEOSGeom_clone_r) GEOSGeom_clone_r = nullptr;
    decltype(&::GEOSGeom_createCollection_r) GEOSGeom_createCollection_r = nullptr;
    decltype(&::GEOSGeom_createLinearRing_r) GEOSGeom_createLinearRing_r = nullptr;
    decltype(&::GEOSGeom_createPolygon_r) GEOSGeom_createPolygon_r = nullptr;
    decltype(&::GEOSGeom_createRectangle_r) GEOSGeom_createRectangle_r = nullptr;
    decltype(&::GEOSGeom_destroy_r) GEOSGeom_destroy_r = nullptr;
    decltype(&::GEOSGeom_getCoordSeq_r) GEOSGeom_getCoordSeq_r = nullptr;
    decltype(&::GEOSGeom_getXMax_r) GEOSGeom_getXMax_r = nullptr;
    decltype(&::GEOSGeom_getXMin_r) GEOSGeom_getXMin_r = nullptr;
    decltype(&::GEOSGeom_getYMax_r) GEOSGeom_getYMax_r = nullptr;
    decltype(&::GEOSGeom_getYMin_r) GEOSGeom_getYMin_r = nullptr;
    decltype(&::GEOSGetExteriorRing_r) GEOSGetExteriorRing_r = nullptr;
    decltype(&::GEOSGetGeometryN_r) GEOSGetGeometryN_r = nullptr;
    decltype(&::GEOSGetNumGeometries_r) GEOSGetNumGeometries_r = nullptr;
    decltype(&::GEOSIntersection_r) GEOSIntersection_r = nullptr;
    decltype(&::GEOSMakeValid_r) GEOSMakeValid_r = nullptr;
    decltype(&::GEOSMaximumInscribedCircle_r) GEOSMaximumInscribedCircle_r = nullptr;
    decltype(&::GEOS_finish_r) GEOS_finish_r = nullptr;
    decltype(&::GEOS_init_r) GEOS_init_r = nullptr;
    decltype(&::GEOSisEmpty_r) GEOSisEmpty_r = nullptr;
    decltype(&::GEOSisValid_r) GEOSisValid_r = nullptr;
    bool opened = false;
};

GeosLibrary openGeos() {
    GeosLibrary l;
    static const platform::SharedLibrary lib("libgeos_c.so.1");
    if (!lib) {
        engine::log::error("{}", lib.error());
        return l;
    }
    l.opened = lib.bind(l.GEOSArea_r, "GEOSArea_r") && lib.bind(l.GEOSBufferWithStyle_r, "GEOSBufferWithStyle_r") &&
               lib.bind(l.GEOSBoundary_r, "GEOSBoundary_r") && lib.bind(l.GEOSDifference_r, "GEOSDifference_r") &&
               lib.bind(l.GEOSDistance_r, "GEOSDistance_r") && lib.bind(l.GEOSPrepare_r, "GEOSPrepare_r") &&
               lib.bind(l.GEOSPreparedDistance_r, "GEOSPreparedDistance_r") &&
               lib.bind(l.GEOSPreparedGeom_destroy_r, "GEOSPreparedGeom_destroy_r") &&
               lib.bind(l.GEOSGeom_createPointFromXY_r, "GEOSGeom_createPointFromXY_r") &&
               lib.bind(l.GEOSUnion_r, "GEOSUnion_r") &&
               lib.bind(l.GEOSConstrainedDelaunayTriangulation_r, "GEOSConstrainedDelaunayTriangulation_r") &&
               lib.bind(l.GEOSContext_setErrorMessageHandler_r, "GEOSContext_setErrorMessageHandler_r") &&
               lib.bind(l.GEOSContext_setNoticeMessageHandler_r, "GEOSContext_setNoticeMessageHandler_r") &&
               lib.bind(l.GEOSCoordSeq_copyFromBuffer_r, "GEOSCoordSeq_copyFromBuffer_r") &&
               lib.bind(l.GEOSCoordSeq_getSize_r, "GEOSCoordSeq_getSize_r") &&
               lib.bind(l.GEOSCoordSeq_getXY_r, "GEOSCoordSeq_getXY_r") &&
               lib.bind(l.GEOSGeom_clone_r, "GEOSGeom_clone_r") &&
               lib.bind(l.GEOSGeom_createCollection_r, "GEOSGeom_createCollection_r") &&
               lib.bind(l.GEOSGeom_createLinearRing_r, "GEOSGeom_createLinearRing_r") &&
               lib.bind(l.GEOSGeom_createPolygon_r, "GEOSGeom_createPolygon_r") &&
               lib.bind(l.GEOSGeom_createRectangle_r, "GEOSGeom_createRectangle_r") &&
               lib.bind(l.GEOSGeom_destroy_r, "GEOSGeom_destroy_r") &&
               lib.bind(l.GEOSGeom_getCoordSeq_r, "GEOSGeom_getCoordSeq_r") &&
               lib.bind(l.GEOSGeom_getXMax_r, "GEOSGeom_getXMax_r") &&
               lib.bind(l.GEOSGeom_getXMin_r, "GEOSGeom_getXMin_r") &&
               lib.bind(l.GEOSGeom_getYMax_r, "GEOSGeom_getYMax_r") &&
               lib.bind(l.GEOSGeom_getYMin_r, "GEOSGeom_getYMin_r") &&
               lib.bind(l.GEOSGetExteriorRing_r, "GEOSGetExteriorRing_r") &&
               lib.bind(l.GEOSGetGeometryN_r, "GEOSGetGeometryN_r") &&
               lib.bind(l.GEOSGetNumGeometries_r, "GEOSGetNumGeometries_r") &&
               lib.bind(l.GEOSIntersection_r, "GEOSIntersection_r") && lib.bind(l.GEOSMakeValid_r, "GEOSMakeValid_r") &&
               lib.bind(l.GEOSMaximumInscribedCircle_r, "GEOSMaximumInscribedCircle_r") &&
               lib.bind(l.GEOS_finish_r, "GEOS_finish_r") && lib.bind(l.GEOS_init_r, "GEOS_init_r") &&
               lib.bind(l.GEOSisEmpty_r, "GEOSisEmpty_r") && lib.bind(l.GEOSisValid_r, "GEOSisValid_r");
    if (!l.opened) engine::log::error("the geometry library lacks a function the importer uses");
    return l;
}

// Opened once, from whichever thread builds the first region.
const GeosLibrary& geosLib() {
    // Initialisation of a local static is thread-safe, so threads arriving together wait for a
    // single openGeos call. A failed result is kept as well: the library is not looked for again
    // during this run.
    static const GeosLibrary library = openGeos();
    return library;
}

// Serves as both the error and the notice handler. Failures are noticed through the return values
// instead, as a null geometry or a zero status.
void ignoreMessage(const char*, void*) {}

// The tap rule counts a point exactly on a triangle's edge as outside it.
// Borders traced from pixels run along whole pixel coordinates, where taps
// land, so the geometry is moved by a small, unequal fraction on each axis:
// no horizontal or vertical edge then passes through a tappable point.
constexpr double kOffsetX = 0.0123, kOffsetY = 0.0217;

// The thinnest outline a neck is given on one side rather than cutting the
// region in two.
constexpr double kThinOutline = 0.05;

// Squared distance from the inscribed circle's centre within which the
// label goes to the pixel with the most room.
constexpr double kLabelNeighbourhood = 2.0;

// Owns one GEOS geometry of a context.
class Geom {
public:
    // `g` may be null, which stands for a failed or empty result. That lets a GEOS call be wrapped
    // directly and tested afterwards with operator bool.
    Geom(GEOSContextHandle_t ctx, GEOSGeometry* g) : ctx_(ctx), g_(g) {}
    ~Geom() {
        if (g_) geosLib().GEOSGeom_destroy_r(ctx_, g_);
    }
    // The source is left null, so only one of the two objects destroys the geometry.
    Geom(Geom&& o) noexcept : ctx_(o.ctx_), g_(std::exchange(o.g_, nullptr)) {}
    Geom& operator=(Geom&& o) noexcept {
        // Without this check a self-move would destroy the geometry and then keep the dangling
        // pointer.
        if (this != &o) {
            if (g_) geosLib().GEOSGeom_destroy_r(ctx_, g_);
            ctx_ = o.ctx_;
            g_ = std::exchange(o.g_, nullptr);
        }
        return *this;
    }
    GEOSGeometry* get() const { return g_; }
    GEOSGeometry* release() { return std::exchange(g_, nullptr); }
    explicit operator bool() const { return g_ != nullptr; }

private:
    GEOSContextHandle_t ctx_;
    GEOSGeometry* g_;
};

// Picture size as doubles, plus the distance by which ring() pushes out corners on the frame.
// `border` stays at the full shrink distance even when a smaller one is being tried; shrink() cuts
// off the excess.
struct Settings {
    double width, height, border;
};

// Outline points to picture coordinates: y turned upwards, and points on the
// picture's edge pushed out by `border`, so that shrinking by that much
// leaves the picture's own edge where it was (no outline along the frame).
GEOSGeometry* ring(GEOSContextHandle_t ctx, const std::vector<OutlinePoint>& pts, const Settings& s) {
    std::vector<double> xy;
    xy.reserve((pts.size() + 1) * 2);
    auto add = [&](OutlinePoint p) {
        double x = p.x, y = s.height - p.y;
        if (p.x == 0) x = -s.border;
        else if (p.x == s.width) x = s.width + s.border;
        if (p.y == 0) y = s.height + s.border;
        else if (p.y == s.height) y = -s.border;
        xy.push_back(x);
        xy.push_back(y);
    };
    for (OutlinePoint p : pts) add(p);
    add(pts.front());
    GEOSCoordSequence* seq = geosLib().GEOSCoordSeq_copyFromBuffer_r(ctx, xy.data(),
                                                                     static_cast<unsigned>(pts.size() + 1), 0, 0);
    return seq ? geosLib().GEOSGeom_createLinearRing_r(ctx, seq) : nullptr;
}

Geom outlineGeometry(GEOSContextHandle_t ctx, const RegionOutline& outline, const Settings& s) {
    std::vector<GEOSGeometry*> polygons;
    for (const auto& p : outline.polygons) {
        if (p.shell.size() < 3) continue;
        GEOSGeometry* shell = ring(ctx, p.shell, s);
        std::vector<GEOSGeometry*> holes;
        for (const auto& h : p.holes)
            if (h.size() >= 3)
                if (GEOSGeometry* r = ring(ctx, h, s)) holes.push_back(r);
        if (!shell) {
            for (GEOSGeometry* h : holes) geosLib().GEOSGeom_destroy_r(ctx, h);
            continue;
        }
        if (GEOSGeometry* poly = geosLib().GEOSGeom_createPolygon_r(ctx, shell, holes.data(),
                                                                    static_cast<unsigned>(holes.size())))
            polygons.push_back(poly);
    }
    if (polygons.empty()) return {ctx, nullptr};
    Geom g(ctx, geosLib().GEOSGeom_createCollection_r(ctx, GEOS_MULTIPOLYGON, polygons.data(),
                                                      static_cast<unsigned>(polygons.size())));
    if (g && geosLib().GEOSisValid_r(ctx, g.get()) != 1) g = Geom(ctx, geosLib().GEOSMakeValid_r(ctx, g.get()));
    return g;
}

// Gives 0 for a null geometry or a failed call, so the caller's minimum-area test also rejects
// those.
double area(GEOSContextHandle_t ctx, const GEOSGeometry* g) {
    double a = 0;
    return g && geosLib().GEOSArea_r(ctx, g, &a) ? a : 0.0;
}

Geom shrink(GEOSContextHandle_t ctx, const GEOSGeometry* g, double distance, const Settings& s) {
    Geom out(ctx, distance > 0
                      ? geosLib().GEOSBufferWithStyle_r(ctx, g, -distance, 2, GEOSBUF_CAP_FLAT, GEOSBUF_JOIN_MITRE, 2.0)
                      : geosLib().GEOSGeom_clone_r(ctx, g));
    if (!out || geosLib().GEOSisEmpty_r(ctx, out.get())) return {ctx, nullptr};
    double minX, minY, maxX, maxY;
    if (geosLib().GEOSGeom_getXMin_r(ctx, out.get(), &minX) && geosLib().GEOSGeom_getYMin_r(ctx, out.get(), &minY) &&
        geosLib().GEOSGeom_getXMax_r(ctx, out.get(), &maxX) && geosLib().GEOSGeom_getYMax_r(ctx, out.get(), &maxY) &&
        (minX < 0 || minY < 0 || maxX > s.width || maxY > s.height)) {
        Geom frame(ctx, geosLib().GEOSGeom_createRectangle_r(ctx, 0, 0, s.width, s.height));
        out = Geom(ctx, geosLib().GEOSIntersection_r(ctx, out.get(), frame.get()));
        if (!out || geosLib().GEOSisEmpty_r(ctx, out.get())) return {ctx, nullptr};
    }
    return out;
}

int pieceCount(GEOSContextHandle_t ctx, const GEOSGeometry* g) {
    return g && !geosLib().GEOSisEmpty_r(ctx, g) ? geosLib().GEOSGetNumGeometries_r(ctx, g) : 0;
}

// The parts of `necks` within `reach` of two or more pieces of `full`: the
// ones that can join pieces. The rest are slivers the round grown shape
// leaves at the sharp corners of the thin one, each beside a single piece;
// growing and joining them would only cost time. Null when no part joins.
Geom joiningParts(GEOSContextHandle_t ctx, const GEOSGeometry* necks, const GEOSGeometry* full, double reach) {
    const auto& lib = geosLib();
    struct Piece {
        const GEOSPreparedGeometry* prepared;
        double minX, minY, maxX, maxY;
    };
    std::vector<Piece> pieces;
    auto bounds = [&](const GEOSGeometry* g, double& minX, double& minY, double& maxX, double& maxY) {
        return lib.GEOSGeom_getXMin_r(ctx, g, &minX) && lib.GEOSGeom_getYMin_r(ctx, g, &minY) &&
               lib.GEOSGeom_getXMax_r(ctx, g, &maxX) && lib.GEOSGeom_getYMax_r(ctx, g, &maxY);
    };
    const int pieceTotal = lib.GEOSGetNumGeometries_r(ctx, full);
    bool ok = true;
    for (int i = 0; i < pieceTotal && ok; ++i) {
        const GEOSGeometry* g = lib.GEOSGetGeometryN_r(ctx, full, i);
        Piece p{g ? lib.GEOSPrepare_r(ctx, g) : nullptr, 0, 0, 0, 0};
        ok = p.prepared && bounds(g, p.minX, p.minY, p.maxX, p.maxY);
        if (p.prepared) pieces.push_back(p);
    }
    std::vector<GEOSGeometry*> kept;
    const int partTotal = ok ? lib.GEOSGetNumGeometries_r(ctx, necks) : 0;
    for (int i = 0; i < partTotal && ok; ++i) {
        const GEOSGeometry* part = lib.GEOSGetGeometryN_r(ctx, necks, i);
        double minX, minY, maxX, maxY;
        if (!part || !bounds(part, minX, minY, maxX, maxY)) {
            ok = false;
            break;
        }
        int near = 0;
        for (const Piece& p : pieces) {
            if (p.minX > maxX + reach || p.maxX < minX - reach || p.minY > maxY + reach || p.maxY < minY - reach)
                continue;
            double d = 0;
            if (!lib.GEOSPreparedDistance_r(ctx, p.prepared, part, &d)) {
                ok = false;
                break;
            }
            if (d <= reach && ++near >= 2) break;
        }
        if (ok && near >= 2) kept.push_back(lib.GEOSGeom_clone_r(ctx, part));
    }
    for (const Piece& p : pieces) lib.GEOSPreparedGeom_destroy_r(ctx, p.prepared);
    if (!ok || kept.empty() || std::find(kept.begin(), kept.end(), nullptr) != kept.end()) {
        for (GEOSGeometry* g : kept)
            if (g) lib.GEOSGeom_destroy_r(ctx, g);
        return {ctx, nullptr};
    }
    return {ctx,
            lib.GEOSGeom_createCollection_r(ctx, GEOS_MULTIPOLYGON, kept.data(), static_cast<unsigned>(kept.size()))};
}

constexpr double kOverlap = 0.1;  // the strip reaches into the pieces it joins

// Where the outline would cut the region in two (a neck narrower than the
// outline), the outline is thinned to `thin` on this side along the neck,
// so the region stays one piece to see and tap. The neck is what the thinly
// shrunk region has beyond reach of the fully shrunk one (grown back by
// the difference); a strip of the thin region around it joins the pieces.
// Null when even the thin outline leaves the region in pieces.
Geom bridgeNecks(GEOSContextHandle_t ctx, const GEOSGeometry* shape, const GEOSGeometry* full, double distance,
                 double thin, const Settings& s) {
    Geom thinShape = shrink(ctx, shape, thin, s);
    if (!thinShape || pieceCount(ctx, thinShape.get()) > pieceCount(ctx, shape)) return {ctx, nullptr};
    auto grow = [&](const GEOSGeometry* g, double by) {
        return Geom(ctx, geosLib().GEOSBufferWithStyle_r(ctx, g, by, 4, GEOSBUF_CAP_ROUND, GEOSBUF_JOIN_ROUND, 2.0));
    };
    Geom reach = grow(full, distance - thin);
    if (!reach) return {ctx, nullptr};
    Geom necks(ctx, geosLib().GEOSDifference_r(ctx, thinShape.get(), reach.get()));
    if (!necks || geosLib().GEOSisEmpty_r(ctx, necks.get())) return {ctx, nullptr};
    necks = joiningParts(ctx, necks.get(), full, distance - thin + kOverlap);
    if (!necks) return {ctx, nullptr};
    Geom around = grow(necks.get(), distance - thin + kOverlap);
    if (!around) return {ctx, nullptr};
    Geom strip(ctx, geosLib().GEOSIntersection_r(ctx, thinShape.get(), around.get()));
    if (!strip) return {ctx, nullptr};
    Geom joined(ctx, geosLib().GEOSUnion_r(ctx, full, strip.get()));
    if (!joined || pieceCount(ctx, joined.get()) > pieceCount(ctx, shape)) return {ctx, nullptr};
    return joined;
}

// Corners are merged only on exactly equal coordinates, without a tolerance.
struct PointKey {
    double x, y;
    bool operator==(const PointKey& o) const { return x == o.x && y == o.y; }
};
struct PointKeyHash {
    std::size_t operator()(const PointKey& k) const {
        std::uint64_t a, b;
        std::memcpy(&a, &k.x, 8);
        std::memcpy(&b, &k.y, 8);
        // Multiplying the bits of x before the xor keeps points with x equal to y from all hashing
        // alike.
        return std::hash<std::uint64_t>()(a * 0x9e3779b97f4a7c15ull ^ b);
    }
};

// Triangulates `g` into absolute-coordinate vertices and index triples.
// False when the triangles do not cover exactly the polygon's area.
bool triangulate(GEOSContextHandle_t ctx, const GEOSGeometry* g, std::vector<PointKey>& vertices,
                 std::vector<std::int32_t>& triangles) {
    Geom tris(ctx, geosLib().GEOSConstrainedDelaunayTriangulation_r(ctx, g));
    if (!tris) return false;
    std::unordered_map<PointKey, std::int32_t, PointKeyHash> index;
    auto vertex = [&](double x, double y) {
        // A new corner gets the current vertex count as its index and is then appended, so the
        // fourth distinct corner gets index 3. Triangles that share a corner share its index.
        auto [it, inserted] = index.try_emplace({x, y}, static_cast<std::int32_t>(vertices.size()));
        if (inserted) vertices.push_back({x, y});
        return it->second;
    };
    double covered = 0;
    int n = geosLib().GEOSGetNumGeometries_r(ctx, tris.get());
    for (int i = 0; i < n; ++i) {
        // The triangle, its ring and its coordinates are borrowed from `tris`: they must not be
        // destroyed here and are valid only while it lives.
        const GEOSGeometry* tri = geosLib().GEOSGetGeometryN_r(ctx, tris.get(), i);
        const GEOSGeometry* shell = tri ? geosLib().GEOSGetExteriorRing_r(ctx, tri) : nullptr;
        const GEOSCoordSequence* seq = shell ? geosLib().GEOSGeom_getCoordSeq_r(ctx, shell) : nullptr;
        unsigned size = 0;
        if (!seq || !geosLib().GEOSCoordSeq_getSize_r(ctx, seq, &size) || size < 3) continue;
        double x[3], y[3];
        for (unsigned k = 0; k < 3; ++k) geosLib().GEOSCoordSeq_getXY_r(ctx, seq, k, &x[k], &y[k]);
        // Twice the signed area, positive for counter-clockwise corners with y upwards. For (0,0),
        // (2,0), (0,2) it is 2 * 2 - 0 = 4, an area of 2.
        double twice = (x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0]);
        if (std::fabs(twice) < 1e-12) continue;
        // Swapping two corners reverses the direction, so the stored triangles are all
        // counter-clockwise.
        if (twice < 0) {
            std::swap(x[1], x[2]);
            std::swap(y[1], y[2]);
        }
        covered += std::fabs(twice) / 2;
        for (int k = 0; k < 3; ++k) triangles.push_back(vertex(x[k], y[k]));
    }
    // Catches triangles that were skipped, missing or overlapping. The tolerance is relative plus
    // a small fixed part: an area of 10000 may differ by about 0.01.
    double expected = area(ctx, g);
    return !triangles.empty() && std::fabs(covered - expected) <= 1e-6 * expected + 1e-6;
}

// The integer point nearest the circle's centre that the tap rule gives to
// this region.
// The label's room: how far the point (in the region's coordinates before
// the tap offset) is from the region's border; 0 when it cannot be told.
double clearance(GEOSContextHandle_t ctx, const GEOSGeometry* border, double x, double y) {
    Geom point(ctx, geosLib().GEOSGeom_createPointFromXY_r(ctx, x - kOffsetX, y - kOffsetY));
    double d = 0;
    return point && border && geosLib().GEOSDistance_r(ctx, point.get(), border, &d) ? d : 0.0;
}

bool placeLabel(coloring::Region& r, double cx, double cy, double radius, const std::function<double(int, int)>& room) {
    const int reach = static_cast<int>(std::ceil(radius)) + 1;
    const int ox = static_cast<int>(std::lround(cx)), oy = static_cast<int>(std::lround(cy));
    struct Candidate {
        double d2;
        int x, y;
    };
    std::vector<Candidate> candidates;
    auto consider = [&](int lo, int hiX, int loY, int hiY, double fromX, double fromY) {
        candidates.clear();
        for (int y = loY; y <= hiY; ++y)
            for (int x = lo; x <= hiX; ++x)
                candidates.push_back({(x - fromX) * (x - fromX) + (y - fromY) * (y - fromY), x, y});
        std::sort(candidates.begin(), candidates.end(),
                  [](const Candidate& a, const Candidate& b) { return a.d2 < b.d2; });
        // The nearest pixel that taps the region, or among the pixels next
        // to the centre the one with the most room. The circle less the
        // offset from its centre is always room enough; the border may
        // leave more.
        bool found = false;
        for (const Candidate& c : candidates) {
            if (found && c.d2 > kLabelNeighbourhood) break;
            if (!coloring::IsPixelInRegion(r, c.x, c.y)) continue;
            std::int32_t size = numberSizeForRadius(std::max(radius - std::sqrt(c.d2), room(c.x, c.y)));
            if (!found || size > r.numberSize) {
                r.numberX = c.x;
                r.numberY = c.y;
                r.numberSize = size;
            }
            found = true;
        }
        return found;
    };
    if (consider(ox - std::min(reach, 24), ox + std::min(reach, 24), oy - std::min(reach, 24), oy + std::min(reach, 24),
                 cx, cy))
        return true;
    // A sliver the circle search missed: any pixel of it will do.
    const auto& b = r.bounds;
    if (static_cast<std::int64_t>(b.Width()) * b.Height() > 4'000'000) return false;
    return consider(b.minX, b.maxX, b.minY, b.maxY, cx, cy);
}

}  // namespace

// The handle stays null when the library could not be opened or GEOS gave no context;
// buildRegionGeometry then returns false.
GeosContext::GeosContext() : handle_(geosLib().opened ? geosLib().GEOS_init_r() : nullptr) {
    if (!handle_) return;
    geosLib().GEOSContext_setErrorMessageHandler_r(handle_, ignoreMessage, nullptr);
    geosLib().GEOSContext_setNoticeMessageHandler_r(handle_, ignoreMessage, nullptr);
}

GeosContext::~GeosContext() {
    if (handle_) geosLib().GEOS_finish_r(handle_);
}

std::int32_t numberSizeForRadius(double radius) {
    // The inner max turns a negative radius into 0, the outer one lifts the result to 1. Radius 10
    // gives floor(14.14) = 14, and radius 0.5 gives floor(0.70) = 0, raised to 1.
    return std::max<std::int32_t>(1, static_cast<std::int32_t>(std::floor(std::max(0.0, radius) * std::sqrt(2.0))));
}

bool buildRegionGeometry(const GeosContext& geos, const RegionOutline& outline, const GeometrySettings& settings,
                         coloring::Region& out) {
    GEOSContextHandle_t ctx = geos.handle();
    if (!ctx) return false;  // no geometry library: nothing can be built
    const double d = std::max(0.0, settings.shrink);
    const Settings s{static_cast<double>(settings.width), static_cast<double>(settings.height), d};
    Geom shape = outlineGeometry(ctx, outline, s);
    if (!shape) return false;
    // A region too thin for the full outline keeps a thinner one rather than
    // vanishing; a tiny shrink at the end still cleans up corner contacts.
    const double attempts[] = {d, d / 2, std::min(d, 0.05)};
    for (double distance : attempts) {
        Geom g = shrink(ctx, shape.get(), distance == 0 ? 0.02 : distance, s);
        if (!g || area(ctx, g.get()) < 0.25) continue;
        if (distance > kThinOutline && pieceCount(ctx, g.get()) > pieceCount(ctx, shape.get()))
            for (double thin : {distance / 4, kThinOutline})
                if (Geom joined = bridgeNecks(ctx, shape.get(), g.get(), distance, thin, s)) {
                    g = std::move(joined);
                    break;
                }
        std::vector<PointKey> vertices;
        std::vector<std::int32_t> triangles;
        if (!triangulate(ctx, g.get(), vertices, triangles)) continue;
        for (PointKey& v : vertices) v.x += kOffsetX, v.y += kOffsetY;

        double minX = vertices[0].x, maxX = minX, minY = vertices[0].y, maxY = minY;
        for (const PointKey& v : vertices) {
            minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
            minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
        }
        auto bx0 = static_cast<std::int32_t>(std::floor(minX)), by0 = static_cast<std::int32_t>(std::floor(minY));
        auto bx1 = std::max(bx0, static_cast<std::int32_t>(std::ceil(maxX)) - 1);
        auto by1 = std::max(by0, static_cast<std::int32_t>(std::ceil(maxY)) - 1);
        out.bounds = coloring::RegionBounds(bx0, by0, bx1, by1);
        out.points.clear();
        out.points.reserve(vertices.size());
        for (const PointKey& v : vertices)
            out.points.push_back({static_cast<float>(v.x - bx0), static_cast<float>(v.y - by0)});
        out.triangles = std::move(triangles);

        Geom circle(ctx, geosLib().GEOSMaximumInscribedCircle_r(ctx, g.get(), 0.25));
        double cx = (minX + maxX) / 2, cy = (minY + maxY) / 2, radius = 0;
        if (circle) {
            const GEOSCoordSequence* seq = geosLib().GEOSGeom_getCoordSeq_r(ctx, circle.get());
            double ex, ey;
            if (seq && geosLib().GEOSCoordSeq_getXY_r(ctx, seq, 0, &cx, &cy) &&
                geosLib().GEOSCoordSeq_getXY_r(ctx, seq, 1, &ex, &ey))
                radius = std::hypot(ex - cx, ey - cy);
        }
        Geom border(ctx, geosLib().GEOSBoundary_r(ctx, g.get()));
        auto room = [&](int x, int y) { return clearance(ctx, border.get(), x, y); };
        if (placeLabel(out, cx + kOffsetX, cy + kOffsetY, radius, room)) return true;
    }
    return false;
}

}  // namespace level_import
