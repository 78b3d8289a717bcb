/*
 * Turns a mesh in local units into screen vertices and hands them to the draw context, reusing
 * earlier results where it can. draw() first calls prepare(), which generates and checks the mesh
 * and chooses between mesh_ and its UV-wrapped copy. It then takes one of three paths: transient,
 * culled or whole. The culled and whole paths share screen_, which is rebuilt when the cache key
 * differs, while the transient path transforms triangles as it goes. version_ and screenRebuilds_
 * are stamps by which a later stage notices that its input has changed.
 */
#include "engine/ui/mesh_graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/ui_draw_context.h"
#include "engine/ui/uv_repeat.h"

namespace engine {
namespace {

// Meshes below this many indices are sent whole even under a cull rectangle.
constexpr std::size_t kCullIndices = 3 * 512;
// Both the side of a grid cell and the largest extent of a triangle stored in the grid.
// drawCulled() looks back by just one cell, which is enough only while the two are the same value.
constexpr float kCullCell = 64;

// The drawing code steps through the indices in threes and uses them unchecked, so a mesh must
// pass here first. An empty index list passes, and draw() returns early for it.
bool indicesValid(const UiMesh& m) {
    if (m.indices.size() % 3 != 0) return false;
    const int n = static_cast<int>(m.vertices.size());
    for (int i : m.indices)
        if (i < 0 || i >= n) return false;
    return true;
}

}  // namespace

// Floats are compared exactly, so even a tiny change of the transform causes a rebuild. A default
// key has version -1, which no generated mesh has, so the first draw does not match it.
bool MeshGraphic::CacheKey::operator==(const CacheKey& o) const {
    const Mat2D& a = matrix;
    const Mat2D& b = o.matrix;
    return version == o.version && alpha == o.alpha && tint == o.tint && texture == o.texture && a.a == b.a &&
           a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

// Generates the mesh if asked to, checks it, and cuts repeating UVs once per
// mesh version. False when there is nothing valid to draw.
void MeshGraphic::generateMeshIfDirty() {
    if (!dirty_) return;
    // Cleared before the call, so a markDirty() made inside populateMesh() is kept and leads to
    // another generation later.
    dirty_ = false;
    populateMesh(mesh_);
    // Raised even if populateMesh() did nothing, because the caller may have edited mesh()
    // directly before marking it.
    ++version_;
}

bool MeshGraphic::prepare(Texture* texture) {
    generateMeshIfDirty();
    // A failed check is remembered as well, so a broken mesh is logged once and not on every draw,
    // until it is marked dirty or the texture changes.
    if (preparedVersion_ == version_ && preparedTexture_ == texture) return valid_;
    preparedVersion_ = version_;
    preparedTexture_ = texture;
    valid_ = indicesValid(mesh_);
    if (!valid_) {
        log::error("mesh of '{}' has {} indices for {} vertices, some out of range or not in triples; not drawn",
                   objectPtr() ? object().path() : std::string("?"), mesh_.indices.size(), mesh_.vertices.size());
        return false;
    }
    // Wrapping happens only with a texture, so a change of texture has to bring prepare() back
    // here even when the mesh is the same.
    useWrapped_ = texture && wrapRepeat(mesh_, wrapped_);
    return valid_;
}

namespace {

// Screen vertices from mesh vertices: through the matrix, tinted and faded
// with 0..256 integer factors, v flipped.
struct ScreenTransform {
    explicit ScreenTransform(const Mat2D& matrix, const Color& tint, float alpha) : m(matrix) {
        // Scaling to 256 instead of 255 keeps a full factor exact under the shift by 8: (200 * 256
        // + 128) >> 8 is 200 again. Clamping first keeps the scaled result within a byte, as 255
        // with factor 256 stays 255.
        auto factor = [](float f) { return static_cast<unsigned>(std::lround(std::clamp(f, 0.f, 1.f) * 256)); };
        fr = factor(tint.r), fg = factor(tint.g), fb = factor(tint.b), fa = factor(tint.a * alpha);
    }
    platform::Vertex operator()(const UiVertex& v) const {
        // Adding 128 rounds to nearest: 255 at factor 128 gives 32768 >> 8 = 128, where plain
        // truncation would give 127.
        auto scaled = [](std::uint8_t c, unsigned f) { return static_cast<std::uint8_t>((c * f + 128) >> 8); };
        return {m.a * v.position.x + m.c * v.position.y + m.tx,
                m.b * v.position.x + m.d * v.position.y + m.ty,
                scaled(v.color.r, fr),
                scaled(v.color.g, fg),
                scaled(v.color.b, fb),
                scaled(v.color.a, fa),
                v.uv.x,
                1.f - v.uv.y};
    }
    Mat2D m;
    unsigned fr, fg, fb, fa;
};

}  // namespace

// Writes one screen vertex per source vertex in the same order, so src.indices address screen_
// too. Raising the counter marks the cull grid as outdated, since it describes the earlier
// positions.
void MeshGraphic::rebuildScreen(const CacheKey& key) {
    const UiMesh& src = useWrapped_ ? wrapped_ : mesh_;
    screen_.resize(src.vertices.size());
    const ScreenTransform transform(key.matrix, key.tint, key.alpha);
    std::transform(src.vertices.begin(), src.vertices.end(), screen_.begin(), transform);
    cached_ = key;
    ++screenRebuilds_;
}

// Writes three separate corners per surviving triangle, so no indices are passed and a shared
// vertex is transformed once per use. culledVertices_ serves as scratch space; cached_ and screen_
// stay valid for the next regular draw.
void MeshGraphic::drawTransient(UiDrawContext& context, const CacheKey& key, Texture* texture, const UiMesh& src) {
    const ScreenTransform transform(key.matrix, key.tint, key.alpha);
    const std::optional<platform::IntRect>& cull = context.cullRect();
    culledVertices_.clear();
    for (std::size_t t = 0; t + 2 < src.indices.size(); t += 3) {
        const platform::Vertex a = transform(src.vertices[static_cast<std::size_t>(src.indices[t])]);
        const platform::Vertex b = transform(src.vertices[static_cast<std::size_t>(src.indices[t + 1])]);
        const platform::Vertex c = transform(src.vertices[static_cast<std::size_t>(src.indices[t + 2])]);
        if (cull) {
            const auto x0 = static_cast<float>(cull->x), y0 = static_cast<float>(cull->y);
            const float x1 = x0 + static_cast<float>(cull->w), y1 = y0 + static_cast<float>(cull->h);
            // Compares bounding boxes, so a triangle near a corner may be kept without overlapping
            // the rectangle, but one that overlaps is not dropped. The strict comparisons keep
            // triangles that only touch an edge.
            if (std::max({a.x, b.x, c.x}) < x0 || std::min({a.x, b.x, c.x}) > x1 || std::max({a.y, b.y, c.y}) < y0 ||
                std::min({a.y, b.y, c.y}) > y1)
                continue;
        }
        culledVertices_.insert(culledVertices_.end(), {a, b, c});
    }
    if (culledVertices_.empty()) return;
    context.addScreenTriangles(texture, culledVertices_.data(), static_cast<int>(culledVertices_.size()), nullptr, 0);
}

void MeshGraphic::draw(UiDrawContext& context) {
    Texture* texture = mainTexture();
    if (!prepare(texture)) return;
    // Has to be built after prepare(), which may raise version_ and switch useWrapped_.
    CacheKey key{version_, context.localToScreen(), context.alpha(), color, texture};
    const UiMesh& src = useWrapped_ ? wrapped_ : mesh_;
    if (src.indices.empty()) return;
    // Tested before the cull rectangle because drawTransient() does its own culling. A transient
    // draw of a small mesh goes through the cached path below and may rebuild screen_.
    if (context.transient() && src.indices.size() >= kCullIndices) {
        drawTransient(context, key, texture, src);
        return;
    }
    if (context.cullRect() && src.indices.size() >= kCullIndices) {
        drawCulled(context, key, texture, src);
        return;
    }
    if (!(key == cached_)) rebuildScreen(key);
    context.addScreenTriangles(texture, screen_.data(), static_cast<int>(screen_.size()), src.indices.data(),
                               static_cast<int>(src.indices.size()));
}

// Groups the small triangles by cell with a counting sort: count per cell, sum up to offsets, then
// fill in the triangle numbers. Counts of 2, 0 and 3 give cellStart 0, 2, 2, 5, so the third cell
// owns entries 2 to 4.
void MeshGraphic::buildCullGrid(const UiMesh& src) {
    CullGrid& g = cullGrid_;
    g.builtFor = screenRebuilds_;
    g.triangles.clear();
    g.large.clear();
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (std::size_t i = 0; i < screen_.size(); ++i) {
        const platform::Vertex& v = screen_[i];
        // The bounds start at the first vertex; starting at zero would stretch the grid to the
        // screen origin for a mesh far away from it.
        if (i == 0) {
            x0 = x1 = v.x;
            y0 = y1 = v.y;
        }
        x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
    }
    g.x0 = x0;
    g.y0 = y0;
    // The added 1 covers the partial cell at the far edge: a width of 130 gives 2 + 1 = 3 columns,
    // and a width of 0 still gives one.
    g.columns = std::clamp(static_cast<int>((x1 - x0) / kCullCell) + 1, 1, 4096);
    g.rows = std::clamp(static_cast<int>((y1 - y0) / kCullCell) + 1, 1, 4096);
    const std::size_t cells = static_cast<std::size_t>(g.columns) * static_cast<std::size_t>(g.rows);
    const int triangleCount = static_cast<int>(src.indices.size() / 3);
    // Triangles that go to the large list keep -1 here, which the filling loop skips.
    std::vector<int> cellOf(static_cast<std::size_t>(triangleCount), -1);
    g.cellStart.assign(cells + 1, 0);
    for (int t = 0; t < triangleCount; ++t) {
        const platform::Vertex& a = screen_[static_cast<std::size_t>(src.indices[3 * t])];
        const platform::Vertex& b = screen_[static_cast<std::size_t>(src.indices[3 * t + 1])];
        const platform::Vertex& c = screen_[static_cast<std::size_t>(src.indices[3 * t + 2])];
        const float minX = std::min({a.x, b.x, c.x}), minY = std::min({a.y, b.y, c.y});
        if (std::max({a.x, b.x, c.x}) - minX > kCullCell || std::max({a.y, b.y, c.y}) - minY > kCullCell) {
            g.large.push_back(t);
            continue;
        }
        const int cx = std::clamp(static_cast<int>((minX - x0) / kCullCell), 0, g.columns - 1);
        const int cy = std::clamp(static_cast<int>((minY - y0) / kCullCell), 0, g.rows - 1);
        const int cell = cy * g.columns + cx;
        cellOf[static_cast<std::size_t>(t)] = cell;
        // Counted one entry further on, so that after the running sum entry i holds the start of
        // cell i and entry i + 1 its end.
        ++g.cellStart[static_cast<std::size_t>(cell) + 1];
    }
    for (std::size_t i = 1; i <= cells; ++i) g.cellStart[i] += g.cellStart[i - 1];
    g.triangles.resize(static_cast<std::size_t>(g.cellStart[cells]));
    // A moving write position per cell, kept apart so that cellStart itself still holds the
    // offsets afterwards.
    std::vector<int> fill(g.cellStart.begin(), g.cellStart.end() - 1);
    for (int t = 0; t < triangleCount; ++t)
        if (int cell = cellOf[static_cast<std::size_t>(t)]; cell >= 0)
            g.triangles[static_cast<std::size_t>(fill[static_cast<std::size_t>(cell)]++)] = t;
}

// Needs a cull rectangle to be set, which draw() checks before calling.
void MeshGraphic::drawCulled(UiDrawContext& context, const CacheKey& key, Texture* texture, const UiMesh& src) {
    // The screen copy is made for exactly this transform (a shifted copy of
    // another one would round differently from drawing the mesh directly).
    if (!(key == cached_)) rebuildScreen(key);
    // Compares rebuild counts and not keys, so a rebuild made by a whole-mesh draw in between also
    // renews the grid.
    if (cullGrid_.builtFor != screenRebuilds_) buildCullGrid(src);
    const platform::IntRect& r = *context.cullRect();
    const auto rx0 = static_cast<float>(r.x), ry0 = static_cast<float>(r.y);
    const float rx1 = rx0 + static_cast<float>(r.w), ry1 = ry0 + static_cast<float>(r.h);
    auto touches = [&](int t) {
        const platform::Vertex& a = screen_[static_cast<std::size_t>(src.indices[3 * t])];
        const platform::Vertex& b = screen_[static_cast<std::size_t>(src.indices[3 * t + 1])];
        const platform::Vertex& c = screen_[static_cast<std::size_t>(src.indices[3 * t + 2])];
        return std::max({a.x, b.x, c.x}) >= rx0 && std::min({a.x, b.x, c.x}) <= rx1 &&
               std::max({a.y, b.y, c.y}) >= ry0 && std::min({a.y, b.y, c.y}) <= ry1;
    };
    const CullGrid& g = cullGrid_;
    culled_.clear();
    for (int t : g.large)
        if (touches(t)) culled_.push_back(t);
    // A small triangle lies in the cell of its top-left corner and reaches at
    // most one cell further right and down.
    const int cx0 = std::max(0, static_cast<int>(std::floor((rx0 - g.x0) / kCullCell)) - 1);
    // The extra cell back finds triangles that start before the rectangle and reach into it. For a
    // grid starting at 0 and a rectangle at 200, floor(200 / 64) - 1 = 2, so the search begins at
    // 128.
    const int cy0 = std::max(0, static_cast<int>(std::floor((ry0 - g.y0) / kCullCell)) - 1);
    // Rounding down matters when the rectangle ends before the grid: -30 / 64 becomes -1 and the
    // loop does not run, while a plain cast would give cell 0.
    const int cx1 = std::min(g.columns - 1, static_cast<int>(std::floor((rx1 - g.x0) / kCullCell)));
    const int cy1 = std::min(g.rows - 1, static_cast<int>(std::floor((ry1 - g.y0) / kCullCell)));
    for (int cy = cy0; cy <= cy1; ++cy)
        for (int cx = cx0; cx <= cx1; ++cx) {
            const auto cell = static_cast<std::size_t>(cy * g.columns + cx);
            // Sharing a cell with the rectangle does not mean touching it, so each triangle is
            // still tested.
            for (int i = g.cellStart[cell]; i < g.cellStart[cell + 1]; ++i)
                if (int t = g.triangles[static_cast<std::size_t>(i)]; touches(t)) culled_.push_back(t);
        }
    if (culled_.empty()) return;
    // Large triangles were collected first and the rest cell by cell; unsorted, overlapping
    // translucent triangles would blend in a different order from the whole mesh. No triangle
    // appears twice, since each is either large or in exactly one cell.
    std::sort(culled_.begin(), culled_.end());  // drawing order is the mesh's
    // Corners are copied out one by one, so a shared vertex is repeated and the indices simply
    // count up from 0.
    culledVertices_.resize(culled_.size() * 3);
    culledIndices_.resize(culled_.size() * 3);
    platform::Vertex* out = culledVertices_.data();
    for (int t : culled_)
        for (int k = 0; k < 3; ++k) *out++ = screen_[static_cast<std::size_t>(src.indices[3 * t + k])];
    // Indexed, as the whole mesh is drawn: the software renderer does not
    // draw every triangle list the same with and without indices (seen on the
    // game's pictures).
    for (std::size_t i = 0; i < culledIndices_.size(); ++i) culledIndices_[i] = static_cast<int>(i);
    context.addScreenTriangles(texture, culledVertices_.data(), static_cast<int>(culledVertices_.size()),
                               culledIndices_.data(), static_cast<int>(culledIndices_.size()));
}

}  // namespace engine
