// Repeating UVs: a raw image's quad is cut into tiles whose UVs stay within
// 0..1 and that together cover exactly the quad; mesh triangles are cut the
// same way and keep the texture where the unwrapped UVs put it.
#include <cmath>

#include "engine/ui/raw_image.h"
#include "engine/ui/uv_repeat.h"
#include "engine/ui_canvas_fixture.h"

namespace {

using engine::Rect;
using engine::UvTile;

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
