// Repeating UVs: a raw image's quad is cut into tiles whose UVs stay within
// 0..1 and that together cover exactly the quad; mesh triangles are cut the
// same way and keep the texture where the unwrapped UVs put it.
#include <array>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

#include "engine/ui/raw_image.h"
#include "engine/ui/uv_repeat.h"
#include "engine/ui_canvas_fixture.h"

namespace {

using engine::Rect;
using engine::UvTile;
using engine::Vec2;

float area(const Rect& r) { return std::fabs(r.width * r.height); }

bool inUnitRange(float a, float b) { return a >= -1e-4f && a <= 1 + 1e-4f && b >= -1e-4f && b <= 1 + 1e-4f; }

struct TileCase {
    const char* what;
    Rect uv;
    std::size_t tiles;
};

TEST(UvRepeatTest, QuadTilesStayInUnitUvsAndCoverTheQuadExactly) {
    const Rect quad{-150, -50, 300, 100};
    const TileCase cases[] = {
        {"no repeat", {0, 0, 1, 1}, 1},
        {"four across, two down", {0, 0, 4, 2}, 8},
        {"starting mid-texture", {0.5f, 0.25f, 2, 1}, 6},
        {"negative start", {-1.5f, 0, 1, 1}, 2},
        {"a part of the texture only", {0.25f, 0.25f, 0.5f, 0.5f}, 1},
        {"mirrored", {3, 0, -2, 1}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<UvTile> tiles;
        engine::tileQuad(quad, c.uv, tiles);
        EXPECT_EQ(tiles.size(), c.tiles);
        float covered = 0;
        for (auto& t : tiles) {
            EXPECT_TRUE(inUnitRange(t.uv.x, t.uv.x + t.uv.width));
            EXPECT_TRUE(inUnitRange(t.uv.y, t.uv.y + t.uv.height));
            EXPECT_GE(t.position.x, quad.x - 1e-3f);
            EXPECT_LE(t.position.x + t.position.width, quad.x + quad.width + 1e-3f);
            EXPECT_GE(t.position.y, quad.y - 1e-3f);
            EXPECT_LE(t.position.y + t.position.height, quad.y + quad.height + 1e-3f);
            covered += area(t.position);
            // The tile samples the texture where the unwrapped quad does: its UV
            // at its start equals the quad's UV there, up to whole repeats.
            float u = c.uv.x + c.uv.width * (t.position.x - quad.x) / quad.width;
            float diff = u - t.uv.x;
            EXPECT_NEAR(diff, std::round(diff), 1e-3) << "tile at x " << t.position.x;
        }
        EXPECT_NEAR(covered, area(quad), 1e-2) << "tiles do not overlap and leave no gap";
    }
}

TEST(UvRepeatTest, HugeRepeatCountsAreCapped) {
    std::vector<UvTile> tiles;
    engine::tileQuad({0, 0, 100, 100}, {0, 0, 10000, 1}, tiles);
    EXPECT_LE(tiles.size(), static_cast<std::size_t>(engine::kMaxRepeatsPerAxis));
}

TEST(UvRepeatTest, MeshTrianglesAreCutAlongRepeatLines) {
    engine::UiMesh mesh;
    // A triangle whose UVs equal its position / 100 reach u 2.5 and v 1.5.
    mesh.addVertex({0, 0}, {255, 0, 0, 255}, {0, 0});
    mesh.addVertex({250, 0}, {0, 255, 0, 255}, {2.5f, 0});
    mesh.addVertex({0, 150}, {0, 0, 255, 255}, {0, 1.5f});
    mesh.addTriangle(0, 1, 2);
    engine::UiMesh wrapped;
    ASSERT_TRUE(engine::wrapRepeat(mesh, wrapped));
    float covered = 0;
    for (std::size_t t = 0; t < wrapped.indices.size(); t += 3) {
        const auto& a = wrapped.vertices[wrapped.indices[t]];
        const auto& b = wrapped.vertices[wrapped.indices[t + 1]];
        const auto& c = wrapped.vertices[wrapped.indices[t + 2]];
        covered += std::fabs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                             (c.position.x - a.position.x) * (b.position.y - a.position.y)) /
                   2;
        for (auto* v : {&a, &b, &c}) {
            EXPECT_TRUE(inUnitRange(v->uv.x, v->uv.y));
            float du = v->position.x / 100 - v->uv.x, dv = v->position.y / 100 - v->uv.y;
            EXPECT_NEAR(du, std::round(du), 1e-3);
            EXPECT_NEAR(dv, std::round(dv), 1e-3);
        }
    }
    EXPECT_NEAR(covered, 250.f * 150 / 2, 1);
    EXPECT_GT(wrapped.indices.size(), 3u * 4);

    engine::UiMesh inRange;
    inRange.addQuad({0, 0, 10, 10}, {0, 0, 1, 1}, {});
    EXPECT_FALSE(engine::wrapRepeat(inRange, wrapped)) << "nothing to do within 0..1";
}

// The length of the pieces' edges that no other piece shares, corner for
// corner: the outline of what they cover when they meet without cracks.
double unsharedEdgeLength(const engine::UiMesh& m) {
    std::map<std::array<float, 4>, int> edges;
    for (std::size_t t = 0; t < m.indices.size(); t += 3)
        for (int k = 0; k < 3; ++k) {
            Vec2 a = m.vertices[m.indices[t + k]].position, b = m.vertices[m.indices[t + (k + 1) % 3]].position;
            if (std::tie(b.x, b.y) < std::tie(a.x, a.y)) std::swap(a, b);
            ++edges[{a.x, a.y, b.x, b.y}];
        }
    double length = 0;
    for (const auto& [e, count] : edges)
        if (count == 1) length += std::hypot(double(e[2]) - e[0], double(e[3]) - e[1]);
    return length;
}

// Pieces on either side of a repeat line, and of an edge two triangles
// share, meet at the same corners bit for bit: a renderer that rounds each
// corner to a pixel on its own leaves no gap between them. The fixture is a
// highlighted picture region (UVs the picture position over a 384-pixel
// pattern, positions less the picture's centre), two long triangles that
// cross three repeat lines in each direction.
TEST(UvRepeatTest, PiecesMeetAtSharedCornersAcrossRepeatLinesAndSharedEdges) {
    const float centre = 768, size = 384;
    const Vec2 corners[4] = {{137.992f, 745.029f}, {17.0323f, 1519.f}, {17.0323f, 17.0417f}, {1210.57f, 1493.31f}};
    engine::UiMesh mesh;
    for (Vec2 p : corners) mesh.addVertex({p.x - centre, p.y - centre}, {255, 255, 255, 255}, {p.x / size, p.y / size});
    mesh.addTriangle(0, 1, 2);
    mesh.addTriangle(1, 0, 3);
    engine::UiMesh wrapped;
    ASSERT_TRUE(engine::wrapRepeat(mesh, wrapped));
    double outline = 0;
    for (auto [a, b] : {std::pair{0, 2}, {2, 1}, {1, 3}, {3, 0}})
        outline += std::hypot(double(corners[b].x) - corners[a].x, double(corners[b].y) - corners[a].y);
    EXPECT_NEAR(unsharedEdgeLength(wrapped), outline, 1e-2);
}

class RawImageTest : public uigfx::CanvasTest {};

TEST_F(RawImageTest, RepeatsOnlyWithATexture) {
    auto& o = topLeftChild(makeCanvas(), "Raw", 0, 0, 400, 200);
    auto* raw = o.addComponent<engine::RawImage>();
    raw->uvRect = {0, 0, 4, 2};
    std::vector<UvTile> tiles;
    raw->buildQuads(o.localRect(), tiles);
    EXPECT_EQ(tiles.size(), 1u) << "without a texture there is nothing to repeat";
    platform::Image img;
    img.width = img.height = 2;
    img.rgba.assign(16, 255);
    raw->setTexture(std::make_shared<engine::Texture>(img));
    tiles.clear();
    raw->buildQuads(o.localRect(), tiles);
    EXPECT_EQ(tiles.size(), 8u);
    frame();
    EXPECT_EQ(device().allVertices().size(), 8u * 6);
}

}  // namespace
