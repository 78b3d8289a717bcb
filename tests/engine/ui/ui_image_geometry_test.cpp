// The quads of an Image: simple, fitted to the texture's aspect, 9-sliced
// with fixed corners, and cut to its fill amount.
#include "engine/ui/image_geometry.h"

#include <gtest/gtest.h>

namespace {

using engine::ImageShape;
using engine::Rect;
using engine::UvTile;

std::vector<UvTile> quads(const ImageShape& s) {
    std::vector<UvTile> out;
    engine::buildImageQuads(s, out);
    return out;
}

void expectRect(const Rect& a, const Rect& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
    EXPECT_NEAR(a.width, b.width, 1e-3);
    EXPECT_NEAR(a.height, b.height, 1e-3);
}

TEST(ImageGeometryTest, SimpleImageFillsItsRectangleOrKeepsTheTextureAspect) {
    ImageShape s;
    s.rect = {-100, -50, 200, 100};
    s.textureSize = {64, 64};
    auto q = quads(s);
    ASSERT_EQ(q.size(), 1u);
    expectRect(q[0].position, s.rect);
    expectRect(q[0].uv, {0, 0, 1, 1});

    s.preserveAspect = true;
    q = quads(s);
    expectRect(q[0].position, {-50, -50, 100, 100});  // square texture in a wide box: pillarboxed
    s.textureSize = {400, 100};
    q = quads(s);
    expectRect(q[0].position, {-100, -25, 200, 50});  // wide texture: letterboxed
}

TEST(ImageGeometryTest, NineSliceKeepsCornersAndStretchesTheRest) {
    ImageShape s;
    s.rect = {0, 0, 300, 120};
    s.textureSize = {100, 60};
    s.border = {20, 10, 30, 15};  // left, bottom, right, top
    auto q = quads(s);
    ASSERT_EQ(q.size(), 9u);
    // Bottom-left corner: border-sized, UVs of the texture's corner.
    expectRect(q[0].position, {0, 0, 20, 10});
    expectRect(q[0].uv, {0, 0, 0.2f, 10.f / 60});
    // Middle: what is left.
    expectRect(q[4].position, {20, 10, 250, 95});
    expectRect(q[4].uv, {0.2f, 10.f / 60, 0.5f, 35.f / 60});
    // Top-right corner.
    expectRect(q[8].position, {270, 105, 30, 15});
    expectRect(q[8].uv, {0.7f, 45.f / 60, 0.3f, 0.25f});

    // Borders wider than the rectangle shrink in proportion.
    s.rect = {0, 0, 25, 120};
    q = quads(s);
    float left = 0, right = 0;
    for (auto& t : q)
        if (t.position.y == 0 && t.position.x == 0) left = t.position.width;
        else if (t.position.y == 0) right = t.position.width;
    EXPECT_NEAR(left, 10, 1e-3);
    EXPECT_NEAR(right, 15, 1e-3);
}

TEST(ImageGeometryTest, FillAmountShowsPartOfTheWidthFromItsOrigin) {
    ImageShape s;
    s.rect = {0, 0, 200, 20};
    s.textureSize = {10, 10};
    s.fillAmount = 0.25f;
    auto q = quads(s);
    ASSERT_EQ(q.size(), 1u);
    expectRect(q[0].position, {0, 0, 50, 20});
    expectRect(q[0].uv, {0, 0, 0.25f, 1});

    s.fillOrigin = engine::FillOrigin::Right;
    q = quads(s);
    expectRect(q[0].position, {150, 0, 50, 20});
    expectRect(q[0].uv, {0.75f, 0, 0.25f, 1});

    // A sliced bar filled to 60 % keeps its left cap whole and cuts the rest.
    s.fillOrigin = engine::FillOrigin::Left;
    s.border = {10, 0, 10, 0};
    s.fillAmount = 0.6f;
    float right = 0;
    for (auto& t : quads(s)) right = std::max(right, t.position.x + t.position.width);
    EXPECT_NEAR(right, 120, 1e-3);
    s.fillAmount = 0;
    EXPECT_TRUE(quads(s).empty());
    s.fillAmount = 7;  // clamped
    EXPECT_EQ(quads(s).size(), 3u);
}

}  // namespace
