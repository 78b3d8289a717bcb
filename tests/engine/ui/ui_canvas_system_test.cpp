// The canvas renderer: drawing order, group opacity, mask clipping, batching,
// outlines, and the cached screen geometry of generated meshes.
#include <memory>

#include "engine/assets.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/image.h"
#include "engine/ui/mesh_graphic.h"
#include "engine/ui/outline.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui_canvas_fixture.h"

namespace {

using engine::Color;
using engine::Object;

// Makes an opaque white texture, since all four channels of its pixels are 255. Two calls give two
// distinct textures even at equal size, which the batching test relies on.
std::shared_ptr<engine::Texture> solidTexture(int w, int h) {
    platform::Image img;
    img.width = w;
    img.height = h;
    // The cast comes first so that the whole product is computed in std::size_t rather than int.
    img.rgba.assign(static_cast<std::size_t>(w) * h * 4, 255);
    return std::make_shared<engine::Texture>(std::move(img));
}

class CanvasSystemTest : public uigfx::CanvasTest {
protected:
    // An untextured image whose red channel tells which one it is.
    engine::Image* box(Object& parent, int id, float x = 0, float y = 0, float w = 10, float h = 10) {
        auto& o = topLeftChild(parent, "Box" + std::to_string(id), x, y, w, h);
        auto* img = o.addComponent<engine::Image>();
        // Dividing by 255 makes the red byte of the drawn vertices equal the id again, so ids must
        // lie between 0 and 255.
        img->color = {id / 255.f, 0, 0, 1};
        return img;
    }
    // The ids of the quads drawn this frame, in order (six vertices each).
    std::vector<int> drawnIds() {
        std::vector<int> ids;
        auto all = device().allVertices();
        // Reading the first vertex of every six works only while the frame holds nothing but plain
        // quads; outlines or cut meshes would give extra entries.
        for (std::size_t i = 0; i < all.size(); i += 6) ids.push_back(all[i].r);
        return ids;
    }
    const engine::CanvasSystem& system() { return *rt().system<engine::CanvasSystem>(); }
};

// Early and SameOrderAfterEarly share sort order 0 and so draw in creation order, ahead of Late
// although Late was made first. Within Early, 10 precedes its children, which end up as 13, 11,
// 12.
TEST_F(CanvasSystemTest, DrawsBySortOrderThenParentsBeforeChildrenInSiblingOrder) {
    auto& late = makeCanvas("Late", 1);
    auto& early = makeCanvas("Early", 0);
    auto& sameOrder = makeCanvas("SameOrderAfterEarly", 0);
    box(late, 50);
    auto* parent = box(early, 10);
    box(parent->object(), 11);
    box(parent->object(), 13)->object().setSiblingIndex(0);  // now before 11
    box(parent->object(), 12);
    box(early, 20);
    box(sameOrder, 30);
    auto* hidden = box(early, 90);
    box(hidden->object(), 91);
    // Deactivating the object also removes its child 91, whereas 92 below has only its image
    // component disabled.
    hidden->object().setActive(false);
    box(early, 92)->setEnabled(false);
    frame();
    EXPECT_EQ(drawnIds(), (std::vector<int>{10, 13, 11, 12, 20, 30, 50}));
}

struct OpacityCase {
    const char* what;
    std::vector<float> groups;  // alpha of a group on each level, outermost first
    // Runs parallel to groups and must have the same length, because the test reads both with one
    // index.
    std::vector<bool> ignoreParents;
    int expectedAlpha;  // of a fully opaque image at the innermost level, 0 = not drawn
};

TEST_F(CanvasSystemTest, GroupOpacityMultipliesDownTheTree) {
    const OpacityCase cases[] = {
        {"one group", {0.5f}, {false}, 128},
        {"nested groups multiply", {0.5f, 0.5f}, {false, false}, 64},
        {"three levels", {0.8f, 0.5f, 0.5f}, {false, false, false}, 51},
        {"an inner group ignoring its parents starts again", {0.2f, 0.5f}, {false, true}, 128},
        {"a transparent group hides everything below", {0.f, 1.f}, {false, false}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts afresh for each case, so that images from earlier cases do not add to the six
        // vertices counted below.
        start(1080, 1920);
        Object* level = &makeCanvas();
        for (std::size_t i = 0; i < c.groups.size(); ++i) {
            // Moves one level down on each pass, so the image added after the loop sits below all
            // the groups.
            level = &topLeftChild(*level, "Group", 0, 0, 100, 100);
            auto* g = level->addComponent<engine::CanvasGroup>();
            g->alpha = c.groups[i];
            g->ignoreParentGroups = c.ignoreParents[i];
        }
        box(*level, 1);
        frame();
        auto all = device().allVertices();
        // Full transparency must produce no vertices at all, not merely vertices with alpha 0.
        if (c.expectedAlpha == 0) {
            EXPECT_TRUE(all.empty());
            continue;
        }
        ASSERT_EQ(all.size(), 6u);
        // The tolerance of 1 absorbs rounding, as 0.5 * 255 is 127.5.
        for (auto& v : all) EXPECT_NEAR(v.a, c.expectedAlpha, 1);
    }
}

// The viewport covers x 100 to 400 and y 200 to 600. Inner starts at (100 + 250, 200 + 50) = (350,
// 250) and would reach x = 650, but the viewport cuts it at 400, leaving 50 x 100.
TEST_F(CanvasSystemTest, MasksClipTheirSubtreeToTheirRectangleAndNestedMasksIntersect) {
    auto& canvas = makeCanvas();
    auto& viewport = topLeftChild(canvas, "Viewport", 100, 200, 300, 400);
    viewport.addComponent<engine::RectMask>();
    box(viewport, 1, 0, 0, 500, 500);
    auto& inner = topLeftChild(viewport, "Inner", 250, 50, 300, 100);
    inner.addComponent<engine::RectMask>();
    box(inner, 2, 0, 0, 300, 100);
    auto& closed = topLeftChild(viewport, "Closed", 0, 0, 0, 0);
    closed.addComponent<engine::RectMask>();
    box(closed, 3, 0, 0, 50, 50);
    box(canvas, 4, 0, 0, 50, 50);
    frame();
    // Four boxes give three calls because box 3 sits under the mask of no size. The check also
    // guards the indexing that follows.
    ASSERT_EQ(device().calls.size(), 3u);
    const auto& c0 = device().calls[0];
    ASSERT_TRUE(c0.clip);
    EXPECT_EQ(std::tie(c0.clip->x, c0.clip->y, c0.clip->w, c0.clip->h), std::make_tuple(100, 200, 300, 400));
    EXPECT_EQ(c0.vertices[0].r, 1);
    const auto& c1 = device().calls[1];
    ASSERT_TRUE(c1.clip);
    EXPECT_EQ(std::tie(c1.clip->x, c1.clip->y, c1.clip->w, c1.clip->h), std::make_tuple(350, 250, 50, 100));
    EXPECT_EQ(c1.vertices[0].r, 2);
    const auto& c2 = device().calls[2];
    EXPECT_FALSE(c2.clip) << "outside the viewport nothing is clipped";
    EXPECT_EQ(c2.vertices[0].r, 4) << "a mask of no size draws nothing";
}

TEST_F(CanvasSystemTest, BatchesConsecutiveGeometryOfOneTexture) {
    auto& canvas = makeCanvas();
    // Lays the boxes out in 20 columns and 10 rows without overlap: i = 45 lands in column 5, row
    // 2, at (250, 100).
    for (int i = 0; i < 200; ++i) box(canvas, 1, float(i % 20) * 50, float(i / 20) * 50, 40, 40);
    frame();
    EXPECT_EQ(system().lastFrame().drawCalls, 1);
    EXPECT_EQ(system().lastFrame().graphics, 200);
    EXPECT_EQ(device().calls[0].vertices.size(), 200u * 6);

    start(1080, 1920);
    auto& c = makeCanvas();
    auto a = solidTexture(4, 4), b = solidTexture(4, 4);
    // All four boxes lie on the same spot, so joining the last A to the first two would put it
    // underneath B and change the picture.
    for (auto* tex : {&a, &a, &b, &a}) box(c, 1)->setTexture(*tex);
    frame();
    ASSERT_EQ(device().calls.size(), 3u) << "A A | B | A: order is kept";
    EXPECT_EQ(device().calls[0].vertices.size(), 12u);
    EXPECT_EQ(device().calls[0].texture, device().calls[2].texture);
    EXPECT_NE(device().calls[0].texture, device().calls[1].texture);
}

// The four copies combine both signs of each distance, so corners fall at 100 ± 3 and 100 ± 2 and
// the minus in -2 makes no difference to the set.
TEST_F(CanvasSystemTest, OutlineDrawsFourOffsetCopiesBehindTheGraphic) {
    auto& canvas = makeCanvas();
    auto* img = box(canvas, 200, 100, 100, 20, 20);
    auto* outline = img->object().addComponent<engine::Outline>();
    outline->effectColor = {0, 0, 1, 1};
    outline->effectDistance = {3, -2};
    frame();
    auto all = device().allVertices();
    ASSERT_EQ(all.size(), 5u * 6);
    // Takes the smallest x and y over a quad's six vertices, so the result does not depend on the
    // order in which they are emitted.
    auto minCorner = [&](int quad) {
        float x = 1e9f, y = 1e9f;
        for (int i = 0; i < 6; ++i) x = std::min(x, all[quad * 6 + i].x), y = std::min(y, all[quad * 6 + i].y);
        return std::make_pair(x, y);
    };
    std::vector<std::pair<float, float>> corners;
    for (int q = 0; q < 4; ++q) {
        EXPECT_EQ(all[q * 6].b, 255);
        EXPECT_EQ(all[q * 6].r, 0);
        corners.push_back(minCorner(q));
    }
    // Sorting leaves the order of the four copies open; only their positions are checked.
    std::sort(corners.begin(), corners.end());
    const std::vector<std::pair<float, float>> expected{{97, 98}, {97, 102}, {103, 98}, {103, 102}};
    EXPECT_EQ(corners, expected) << "(±3, ±2) around the image at (100, 100)";
    // Index 24 is the first vertex of the fifth quad, after 4 * 6 outline vertices.
    EXPECT_EQ(all[24].r, 200) << "the image itself comes last";
    EXPECT_EQ(minCorner(4), std::make_pair(100.f, 100.f));
}

// The rebuild counter is compared after each single change, so a failure points at the change that
// was missed or counted twice.
TEST_F(CanvasSystemTest, MeshScreenVerticesAreRebuiltOnlyWhenSomethingChanged) {
    auto& canvas = makeCanvas();
    auto& o = topLeftChild(canvas, "Mesh", 10, 10, 100, 100);
    auto* mesh = o.addComponent<engine::MeshGraphic>();
    mesh->mesh().addQuad({0, 0, 50, 50}, {0, 0, 1, 1}, {255, 255, 255, 255});
    mesh->markDirty();
    frame();
    EXPECT_EQ(mesh->screenRebuilds(), 1);
    ASSERT_EQ(device().allVertices().size(), 6u);
    frame();
    frame();
    EXPECT_EQ(mesh->screenRebuilds(), 1) << "nothing changed";
    EXPECT_EQ(device().allVertices().size(), 6u) << "still drawn every frame";
    o.rect().anchoredPosition.x += 5;
    frame();
    EXPECT_EQ(mesh->screenRebuilds(), 2) << "moved";
    // The group goes on the canvas, not on the mesh, so a change of opacity further up must also
    // renew the cached vertices.
    canvas.addComponent<engine::CanvasGroup>()->alpha = 0.5f;
    frame();
    EXPECT_EQ(mesh->screenRebuilds(), 3) << "faded";
    EXPECT_NEAR(device().allVertices()[0].a, 128, 1);
    mesh->color = {1, 0, 0, 1};
    frame();
    EXPECT_EQ(mesh->screenRebuilds(), 4) << "tinted";
    EXPECT_EQ(device().allVertices()[0].g, 0);
    // The move, fade and tint above were noticed without markDirty(); this direct edit of the
    // mesh's data is announced with it.
    mesh->mesh().vertices[0].position.x = -10;
    mesh->markDirty();
    frame();
    EXPECT_EQ(mesh->screenRebuilds(), 5) << "marked dirty";
    // An extra frame shows that the dirty mark is used up by one rebuild.
    frame();
    EXPECT_EQ(mesh->screenRebuilds(), 5);
}

TEST_F(CanvasSystemTest, MeshWithBadIndicesIsNotDrawn) {
    auto& canvas = makeCanvas();
    auto* mesh = topLeftChild(canvas, "Mesh", 0, 0, 100, 100).addComponent<engine::MeshGraphic>();
    mesh->mesh().addVertex({0, 0}, {}, {});
    mesh->mesh().addVertex({10, 0}, {}, {});
    mesh->mesh().addTriangle(0, 1, 2);  // vertex 2 does not exist
    mesh->markDirty();
    frame();
    EXPECT_TRUE(device().calls.empty());
    // The triangle added earlier is still in the mesh, so supplying its third vertex makes index 2
    // valid and the same triangle is now drawn.
    mesh->mesh().addVertex({10, 10}, {}, {});
    mesh->markDirty();
    frame();
    EXPECT_EQ(device().allVertices().size(), 3u);
}

// Here u runs from 0 to 3 across 300 units, so the quad has to be cut where u passes 1 and 2, and
// the pieces must each map back into 0 to 1.
TEST_F(CanvasSystemTest, MeshUvsBeyondOneRepeatInsteadOfClamping) {
    auto& canvas = makeCanvas();
    auto* mesh = topLeftChild(canvas, "Mesh", 0, 0, 300, 100).addComponent<engine::MeshGraphic>();
    mesh->setTexture(solidTexture(8, 8));
    mesh->mesh().addQuad({0, -100, 300, 100}, {0, 0, 3, 1}, {255, 255, 255, 255});
    mesh->markDirty();
    frame();
    auto all = device().allVertices();
    // At least three pieces of six vertices are required; a finer cut passes too.
    ASSERT_GE(all.size(), 3u * 6) << "cut into at least three repeats";
    for (auto& v : all) {
        EXPECT_GE(v.u, 0.f);
        EXPECT_LE(v.u, 1.f);
    }
}

}  // namespace
