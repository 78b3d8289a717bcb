/*
 * Drives one PictureCreator through Setup, SetSelectedColor and SetRegionDirty and reads back its
 * PictureImages: which are enabled, what part of the picture each holds and what mesh each draws.
 * Base images show the background and the regions in white or in their palette colour; with a
 * pattern given, one more image, the overlay, takes the unpainted regions of the selected colour.
 * The tests change the fixture's data or colored first, then tell the creator, then run a frame
 * before they look at a mesh.
 */
#include "coloring/picture/picture_creator.h"

#include <gtest/gtest.h>

#include "coloring/picture/picture_image.h"
#include "coloring/picture_fixture.h"
#include "engine/assets.h"

namespace {

using coloring::PictureCreator;
using coloring::PictureImage;
using coloringtest::bigRegion;
using coloringtest::squareRegionWithId;

class PictureCreatorTest : public coloringtest::PictureTest {
protected:
    void SetUp() override {
        PictureTest::SetUp();
        engine::Object& o = canvas->createChild("picture");
        creator = o.addComponent<PictureCreator>();
        // Overlay UVs are counted in units of this size, so the divisors in the UV test have to
        // follow a change of the 48.
        pattern = std::make_shared<engine::Texture>(solidImage(48, 48));
    }
    static platform::Image solidImage(int w, int h) {
        platform::Image image;
        image.width = w;
        image.height = h;
        image.rgba.assign(static_cast<std::size_t>(w * h * 4), 255);
        return image;
    }
    // A 200 x 100 picture: colour 0 at (0, 0), colour 1 at (100, 0), colour 0 at (100, 50), never coloured at (0, 50).
    void smallPicture() {
        data->imageWidth = 200;
        data->imageHeight = 100;
        data->colors = {{1, 0, 0, 1}, {0, 0, 1, 1}};
        // Ids equal positions in the list. A square adds 4 vertices and 6 indices to a mesh, and
        // the expected counts and vertex ranges below are built on that.
        data->regions = {squareRegionWithId(0, 0, 0, 0, 50), squareRegionWithId(1, 1, 100, 0, 50),
                         squareRegionWithId(2, 0, 100, 50, 50), squareRegionWithId(3, -1, 0, 50, 50)};
        // With the rect as large as the picture, one picture pixel is one local unit, so expected
        // positions need no scaling.
        creator->object().rect().sizeDelta = {200, 100};
    }
    // Images a smaller picture leaves over stay in images() but disabled, so its size alone does
    // not tell how many are in use. The order is kept, which lets back() stand for the overlay.
    std::vector<PictureImage*> enabledImages() const {
        std::vector<PictureImage*> out;
        for (PictureImage* i : creator->images())
            if (i->enabled()) out.push_back(i);
        return out;
    }

    PictureCreator* creator = nullptr;
    std::shared_ptr<engine::Texture> pattern;
};

TEST_F(PictureCreatorTest, SpreadsRegionsOverImagesAtTheVertexLimitAndPutsTheOverlayLast) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> points;
        std::vector<std::int32_t> offsets;  // of the base images
    };
    // The limit counts region points without the background's 4 vertices, as 30000 + 30000 still
    // fits. In the last case 60001 points do not fit even the empty first image, so a second one
    // also starts at offset 0 and the first is left with no regions; 60001 + 2 is over again, so
    // region 1 starts a third.
    const Case cases[] = {
        {"exactly 60000 fit one image", {30000, 30000}, {0}},
        {"one point more starts a second", {30000, 30001}, {0, 1}},
        {"a region over the limit gets its own", {60001, 2}, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data->imageWidth = data->imageHeight = 10;
        data->colors = {{1, 0, 0, 1}};
        data->regions.clear();
        for (std::size_t i = 0; i < c.points.size(); ++i)
            data->regions.push_back(bigRegion(static_cast<std::int32_t>(i), 0, c.points[i]));
        // The same creator serves all the cases, and each needs one image more than the case
        // before. An image that was the overlay can thus return as a base image, and the checks
        // below fail if it kept its texture or its role.
        creator->Setup(source(), pattern);

        std::vector<PictureImage*> images = enabledImages();
        ASSERT_EQ(images.size(), c.offsets.size() + 1);
        for (std::size_t i = 0; i < c.offsets.size(); ++i) {
            EXPECT_EQ(images[i]->regionIndexOffset(), c.offsets[i]);
            EXPECT_EQ(images[i]->createBackground(), i == 0);
            EXPECT_FALSE(images[i]->displaySelectedRegions());
            EXPECT_EQ(images[i]->sharedTexture(), nullptr);
        }
        // The overlay is not split at the limit: in the last case it spans both regions, 60003
        // points, in one image.
        EXPECT_TRUE(images.back()->displaySelectedRegions());
        EXPECT_EQ(images.back()->regionCount(), static_cast<std::int32_t>(c.points.size()));
        EXPECT_EQ(images.back()->sharedTexture(), pattern);
        for (PictureImage* i : images) EXPECT_EQ(i->object().name(), "picture_image");
    }
}

TEST_F(PictureCreatorTest, ASmallerPictureReusesImagesAndDisablesTheSurplus) {
    data->imageWidth = data->imageHeight = 10;
    data->regions = {bigRegion(0, 0, 40000), bigRegion(1, 0, 40000), bigRegion(2, 0, 40000)};
    creator->Setup(source(), pattern);
    // Two regions of 40000 points exceed 60000 together, so each gets its own base image: three,
    // plus the overlay.
    ASSERT_EQ(creator->images().size(), 4u);

    smallPicture();
    creator->Setup(source(), nullptr);  // a thumbnail: no overlay
    ASSERT_EQ(creator->images().size(), 4u);
    EXPECT_EQ(enabledImages().size(), 1u);
    // A disabled image has to let go of its level and its selected colour, or it would carry them
    // into its next use.
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_FALSE(creator->images()[i]->hasLevel());
        EXPECT_EQ(creator->images()[i]->selectedColorIndex(), -1);
    }
}

TEST_F(PictureCreatorTest, SelectedColourMovesToTheOverlayAndAColouredRegionBackInItsColour) {
    smallPicture();
    creator->Setup(source(), pattern);
    creator->SetSelectedColor(0);
    frames(1);
    PictureImage* base = creator->images()[0];
    PictureImage* overlay = creator->images()[1];
    // Base: background + regions 1 and 3 (white); overlay: regions 0 and 2.
    ASSERT_EQ(base->mesh().vertices.size(), 4u + 8u);
    // Regions 0 and 2 have the selected colour and are unpainted, so they leave the base mesh
    // instead of being drawn in both.
    ASSERT_EQ(overlay->mesh().vertices.size(), 8u);
    for (std::size_t v = 4; v < 12; ++v)
        EXPECT_EQ(base->mesh().vertices[v].color, (engine::Color32{255, 255, 255, 255}));

    // SetRegionDirty passes just an id; whether the region is painted is read from colored, so the
    // set is updated first.
    colored.insert(2);
    creator->SetRegionDirty(2);
    frames(1);
    // The base vertices now run background 0..3, region 1 4..7, region 2 8..11, region 3 12..15:
    // the painted region goes in between its neighbours, not at the end.
    ASSERT_EQ(base->mesh().vertices.size(), 4u + 12u);
    ASSERT_EQ(overlay->mesh().vertices.size(), 4u);
    // Region 2 is drawn after region 1 in file order, in its palette red.
    for (std::size_t v = 8; v < 12; ++v) EXPECT_EQ(base->mesh().vertices[v].color, (engine::Color32{255, 0, 0, 255}));
    EXPECT_EQ(base->mesh().indices.size(), 6u + 18u);
}

TEST_F(PictureCreatorTest, ColouringARegionChangesOnlyItsColoursAndRebuildsOnlyWhatDrawsIt) {
    smallPicture();
    creator->Setup(source(), nullptr);  // thumbnail: everything in the one base image
    frames(1);
    PictureImage* base = creator->images()[0];
    // This has to be a copy: the next frame changes the image's own mesh, and a reference would
    // compare it with itself.
    const engine::UiMesh before = base->mesh();
    colored.insert(1);
    creator->SetRegionDirty(1);
    frames(1);
    const engine::UiMesh& after = base->mesh();
    ASSERT_EQ(after.vertices.size(), before.vertices.size());
    EXPECT_EQ(after.indices, before.indices);
    const std::size_t regionOne = 4 + 4;  // background, region 0
    for (std::size_t v = 0; v < after.vertices.size(); ++v) {
        EXPECT_EQ(after.vertices[v].position, before.vertices[v].position);
        const bool inRegion = v >= regionOne && v < regionOne + 4;
        const engine::Color32 expected = inRegion ? engine::Color32{0, 0, 255, 255} : before.vertices[v].color;
        EXPECT_EQ(after.vertices[v].color, expected) << v;
    }

    // With two groups, a region of the second leaves the first image alone.
    data->imageWidth = data->imageHeight = 10;
    // 80000 points make two base images, with region 1 alone in the second.
    data->regions = {bigRegion(0, 0, 40000), bigRegion(1, 0, 40000)};
    creator->Setup(source(), nullptr);
    frames(1);
    PictureImage* first = creator->images()[0];
    PictureImage* second = creator->images()[1];
    // The counts are read after the frame that follows Setup, so the builds Setup causes are not
    // mistaken for the paint's.
    const int firstBuilds = first->meshBuilds(), secondBuilds = second->meshBuilds();
    colored.insert(1);
    creator->SetRegionDirty(1);
    frames(1);
    EXPECT_EQ(first->meshBuilds(), firstBuilds);
    EXPECT_EQ(second->meshBuilds(), secondBuilds + 1);
}

TEST_F(PictureCreatorTest, OverlayUvsCountInTextureSizesFromThePicturePixel) {
    smallPicture();
    creator->Setup(source(), pattern);
    creator->SetSelectedColor(0);
    frames(1);
    const engine::UiMesh& overlay = creator->images()[1]->mesh();
    // Vertices 4..7 belong to region 2, and 6 is the corner opposite its first. Its u is (100 +
    // 50) / 48 = 3.125, so the pattern runs on across the picture instead of starting anew at each
    // region.
    ASSERT_EQ(overlay.vertices.size(), 8u);
    // Region 2's corner (100, 50) .. (150, 100) against a 48 x 48 pattern.
    // Images have the centre as pivot: positions shift by half the picture, UVs do not.
    const engine::UiVertex& far = overlay.vertices[6];
    EXPECT_FLOAT_EQ(far.position.x, 150 - 100);
    EXPECT_FLOAT_EQ(far.position.y, 100 - 50);
    EXPECT_FLOAT_EQ(far.uv.x, 150.f / 48);
    EXPECT_FLOAT_EQ(far.uv.y, 100.f / 48);
    EXPECT_EQ(far.color, (engine::Color32{255, 255, 255, 255}));
    // Base images carry no UVs.
    for (const engine::UiVertex& v : creator->images()[0]->mesh().vertices) EXPECT_EQ(v.uv, (engine::Vec2{0, 0}));
}

TEST_F(PictureCreatorTest, AnImageWhoseLevelDataIsGoneDrawsNothing) {
    smallPicture();
    creator->Setup(source(), pattern);
    creator->SetSelectedColor(0);
    frames(1);
    // Without this check the empty meshes expected below would prove nothing.
    ASSERT_FALSE(creator->images()[0]->mesh().vertices.empty());
    data.reset();  // the loading cache let go of the parsed level
    // Nothing is marked dirty after the reset, so the images have to notice by themselves that the
    // level is gone.
    frames(1);
    for (PictureImage* image : creator->images()) EXPECT_TRUE(image->mesh().vertices.empty());
    // Selecting another colour on the gone level still draws nothing.
    creator->SetSelectedColor(1);
    frames(1);
    for (PictureImage* image : creator->images()) EXPECT_TRUE(image->mesh().vertices.empty());
}

TEST_F(PictureCreatorTest, ALevelWithoutRegionsShowsTheBlackRectangle) {
    data->imageWidth = 30;
    data->imageHeight = 20;
    creator->object().rect().sizeDelta = {30, 20};
    creator->Setup(source(), pattern);
    frames(1);
    const engine::UiMesh& m = creator->images()[0]->mesh();
    ASSERT_EQ(m.vertices.size(), 4u);
    EXPECT_EQ(m.vertices[0].position, (engine::Vec2{-15, -10}));
    EXPECT_EQ(m.vertices[2].position, (engine::Vec2{15, 10}));
    EXPECT_EQ(m.vertices[0].color, (engine::Color32{0, 0, 0, 255}));
    // The overlay makes no background, so without regions it has nothing to draw.
    EXPECT_TRUE(creator->images()[1]->mesh().vertices.empty());
}

}  // namespace
