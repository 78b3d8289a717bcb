// The headless renderer draws textured triangles as the texture says, for
// every vertex order and size (the software renderer alone gets large
// triangles of some orders wrong).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/devices/backend.h"
#include "platform/pixel_images.h"

namespace {

platform::Image checker(int w, int h) {
    return testimages::make(w, h, [&](int x, int y, std::uint8_t* p) {
        p[0] = static_cast<std::uint8_t>(x * 255 / w);
        p[1] = static_cast<std::uint8_t>(y * 255 / h);
        p[2] = ((x / 64 + y / 64) % 2) ? 220 : 30;
        p[3] = 255;
    });
}

}  // namespace

TEST(SdlRenderDevice, FullScreenTexturedTrianglesMatchTheTextureInEveryVertexOrder) {
    std::string error;
    auto b = platform::makeBackend("headless", {540, 960, "test"}, error);
    ASSERT_TRUE(b) << error;
    platform::Image tex = checker(1080, 1920);
    auto id = b->render->createTexture(tex);
    const float w = 540, h = 960;
    // The upper-left half of the screen.
    const platform::Vertex tri[3] = {
        {w, 0, 255, 255, 255, 255, 1, 0}, {0, 0, 255, 255, 255, 255, 0, 0}, {0, h, 255, 255, 255, 255, 0, 1}};
    int order[3] = {0, 1, 2};
    do {
        b->render->beginFrame(0, 0, 0);
        platform::Vertex v[3] = {tri[order[0]], tri[order[1]], tri[order[2]]};
        b->render->drawGeometry(id, v, 3, nullptr, 0);
        platform::Image out;
        ASSERT_TRUE(b->render->readPixels(out));
        b->render->endFrame();
        int wrong = 0, checked = 0;
        for (int y = 8; y < 950; y += 31)
            for (int x = 4; x < 536; x += 17) {
                if (x / w + y / h > 0.95f) continue;  // keep off the diagonal edge
                ++checked;
                const std::uint8_t* p = out.pixel(x, y);
                const std::uint8_t* q = tex.pixel(x * 2, y * 2);
                if (std::abs(p[0] - q[0]) > 12 || std::abs(p[1] - q[1]) > 12) ++wrong;
            }
        EXPECT_EQ(wrong, 0) << "order " << order[0] << order[1] << order[2] << ", " << checked << " pixels checked";
    } while (std::next_permutation(order, order + 3));
}

// Textured triangles far larger than the screen, or with corners that are not
// numbers, are split only where they can be seen: the split ends, draws a
// bounded number of pieces, and still fills what the triangle covers.
TEST(SdlRenderDevice, HugeTexturedTrianglesAreSplitOnlyOverTheScreen) {
    std::string error;
    auto b = platform::makeBackend("headless", {540, 960, "test"}, error);
    ASSERT_TRUE(b) << error;
    const auto id = b->render->createTexture(
        testimages::make(8, 8, [](int, int, std::uint8_t* p) { p[0] = 200, p[1] = 40, p[2] = 90, p[3] = 255; }));
    const float big = 7.7e9f, inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        float x0, y0, x1, y1, x2, y2;
        bool fillsTheScreen;
    };
    const Case cases[] = {
        {"a level's region at 2^31 scaled to the screen", -big, -big, 3 * big, -big, -big, 3 * big, true},
        {"corners near the float range's end", -1e38f, -1e38f, 3e38f, -1e38f, -1e38f, 3e38f, true},
        {"far off the screen", 2 * big, 2 * big, 3 * big, 2 * big, 2 * big, 3 * big, false},
        {"an infinite corner", 0, 0, inf, 0, 0, 960, false},
        {"a corner that is not a number", 0, 0, std::nanf(""), 0, 0, 960, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::Vertex tri[3] = {{c.x0, c.y0, 255, 255, 255, 255, 0, 0},
                                         {c.x1, c.y1, 255, 255, 255, 255, 1, 0},
                                         {c.x2, c.y2, 255, 255, 255, 255, 0, 1}};
        b->render->beginFrame(0, 0, 0);
        const auto before = b->render->trianglesDrawn();
        b->render->drawGeometry(id, tri, 3, nullptr, 0);
        EXPECT_LT(b->render->trianglesDrawn() - before, 20000u) << "pieces drawn";
        platform::Image out;
        ASSERT_TRUE(b->render->readPixels(out));
        b->render->endFrame();
        if (!c.fillsTheScreen) continue;
        for (auto [x, y] : {std::pair{0, 0}, {270, 480}, {539, 959}})
            EXPECT_EQ(out.pixel(x, y)[0], 200) << x << ", " << y;
    }
}

// Two textured triangles of one colour that share an edge, one big enough to
// be cut into pieces and one not: no pixel of the background shows along the
// edge, drawn whole or as a frame's differences, and drawn into a target
// that holds a part of the frame.
TEST(SdlRenderDevice, TexturedTrianglesSharingAnEdgeLeaveNoGapAlongIt) {
    struct Case {
        const char* name;
        bool retained;
        bool intoTarget;
    };
    const Case cases[] = {{"drawn whole", false, false}, {"as differences", true, false}, {"into a tile", false, true}};
    // The shared edge runs steeply from (515, 50) to (440, 434); the triangle
    // left of it spans more than 384 pixels, the thin one right of it less.
    const float top[2] = {515.3f, 50.2f}, bottom[2] = {440.6f, 434.1f};
    const platform::Vertex shape[6] = {
        {top[0], top[1], 255, 255, 255, 255, 0.9f, 0.1f},   {bottom[0], bottom[1], 255, 255, 255, 255, 0.6f, 0.9f},
        {20.7f, 300.3f, 255, 255, 255, 255, 0.05f, 0.6f},   {top[0], top[1], 255, 255, 255, 255, 0.9f, 0.1f},
        {466.4f, 404.8f, 255, 255, 255, 255, 0.65f, 0.85f}, {bottom[0], bottom[1], 255, 255, 255, 255, 0.6f, 0.9f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        platform::BackendOptions options{1080, 600, "test"};
        options.retainFrames = c.retained;
        auto b = platform::makeBackend("headless", options, error);
        ASSERT_TRUE(b) << error;
        const auto tex = b->render->createTexture(testimages::make(
            16, 16, [](int, int, std::uint8_t* p) { p[0] = 250, p[1] = 250, p[2] = 250, p[3] = 255; }));
        b->render->beginFrame(0, 0, 0);
        if (c.intoTarget) {
            // A tile holding frame pixels (256..767, 0..511), then copied onto the screen there.
            const auto tile = b->render->createTargetTexture(512, 512);
            ASSERT_NE(tile, 0u);
            ASSERT_TRUE(b->render->setTarget(tile, 256, 0));
            b->render->drawGeometry(tex, shape, 6, nullptr, 0);
            ASSERT_TRUE(b->render->setTarget(0));
            const platform::Vertex copy[6] = {
                {256, 0, 255, 255, 255, 255, 0, 0},   {768, 0, 255, 255, 255, 255, 1, 0},
                {768, 512, 255, 255, 255, 255, 1, 1}, {768, 512, 255, 255, 255, 255, 1, 1},
                {256, 512, 255, 255, 255, 255, 0, 1}, {256, 0, 255, 255, 255, 255, 0, 0}};
            b->render->drawGeometry(tile, copy, 6, nullptr, 0);
        } else {
            b->render->drawGeometry(tex, shape, 6, nullptr, 0);
        }
        platform::Image out;
        ASSERT_TRUE(b->render->readPixels(out));
        b->render->endFrame();
        int gaps = 0;
        for (int y = 100; y < 400; ++y) {  // where the shape is wide on both sides
            const float x = top[0] + (bottom[0] - top[0]) * (y + 0.5f - top[1]) / (bottom[1] - top[1]);
            for (int dx = -1; dx <= 1; ++dx)
                if (out.pixel(static_cast<int>(x) + dx, y)[0] < 128) ++gaps;
        }
        EXPECT_EQ(gaps, 0) << "background pixels along the shared edge";
    }
}

// Two triangles in a row that share two corners but are not the halves of a
// rectangle, as fans of thin triangles and the grid's pieces give: each
// draws its own pixels, with and without indices, textured or not. The
// second has a right angle with axis-aligned sides (which the software
// renderer once took for a rectangle, filling it instead of the first), or
// no area once its corners are on whole pixels.
TEST(SdlRenderDevice, TrianglesSharingAnEdgeDrawTheirOwnPixels) {
    std::string error;
    auto b = platform::makeBackend("headless", {256, 320, "test"}, error);
    ASSERT_TRUE(b) << error;
    platform::Image white = testimages::make(8, 8, [](int, int, std::uint8_t* p) { p[0] = p[1] = p[2] = p[3] = 255; });
    const platform::TextureId texture = b->render->createTexture(white);
    auto at = [](float x, float y) { return platform::Vertex{x, y, 255, 255, 255, 255, 0.5f, 0.5f}; };
    // The second triangle is (other, first[0], first[2]).
    struct Case {
        const char* what;
        platform::Vertex first[3], other;
        int insideX, insideY;  // a pixel well inside the first
        int besideX, besideY;  // a pixel in neither, next to the second
    };
    const Case cases[] = {
        {"a right-angled second", {at(200, 40), at(144, 10), at(163, 40)}, at(200, 300), 170, 33, 166, 290},
        {"a second of no area", {at(200, 40.5f), at(60, 300.2f), at(62, 300.7f)}, at(200.4f, 40.2f), 71, 280, 90, 280},
    };
    const int shared[6] = {0, 1, 2, 3, 0, 2};
    for (const Case& c : cases)
        for (bool textured : {false, true})
            for (bool indexed : {false, true}) {
                SCOPED_TRACE(std::string(c.what) + (textured ? ", textured" : "") + (indexed ? ", indexed" : ""));
                std::vector<platform::Vertex> v(c.first, c.first + 3);
                if (indexed) v.push_back(c.other);
                else v.insert(v.end(), {c.other, c.first[0], c.first[2]});
                b->render->beginFrame(0, 0, 0);
                b->render->drawGeometry(textured ? texture : 0, v.data(), static_cast<int>(v.size()),
                                        indexed ? shared : nullptr, indexed ? 6 : 0);
                platform::Image out;
                ASSERT_TRUE(b->render->readPixels(out));
                b->render->endFrame();
                EXPECT_EQ(out.pixel(c.insideX, c.insideY)[0], 255) << "the first triangle is drawn";
                EXPECT_EQ(out.pixel(c.besideX, c.besideY)[0], 0) << "nothing beside them";
            }
}
