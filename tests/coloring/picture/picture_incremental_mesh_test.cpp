// A coloured region's piece spliced into the picture meshes leaves every
// image equal to a full rebuild, over random paint sequences.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "coloring/picture/picture_creator.h"
#include "coloring/picture/picture_image.h"
#include "coloring/picture_fixture.h"
#include "engine/assets.h"

namespace {

// Compares the meshes the images keep up to date paint by paint with meshes built from scratch out
// of the same state, and counts full builds to show that a paint did not simply trigger one.
class IncrementalMeshTest : public coloringtest::PictureTest {
protected:
    void SetUp() override {
        PictureTest::SetUp();
        creator = canvas->createChild("picture").addComponent<coloring::PictureCreator>();
        platform::Image image;
        image.width = image.height = 32;
        image.rgba.assign(32 * 32 * 4, 255);
        pattern = std::make_shared<engine::Texture>(image);
    }

    // Squares of three colours (and some never coloured) around two regions
    // big enough to spread the picture over three base images.
    void bigPicture() {
        data->imageWidth = 400;
        data->imageHeight = 300;
        data->colors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
        data->regions.clear();
        // The id is overwritten with the position in the list, so the 0 passed by the callers does
        // not matter and data->regions can be indexed by id.
        auto add = [&](coloring::Region r) {
            r.id = static_cast<std::int32_t>(data->regions.size());
            data->regions.push_back(std::move(r));
        };
        // Each part is 40 squares of 4 points and one region of 45000. The first image holds 45160
        // + 160 points when the second big region comes, which would pass 60000, so that region
        // starts a new image. The base images begin at regions 0, 81 and 122.
        for (int part = 0; part < 3; ++part) {
            for (int i = 0; i < 40; ++i) {
                const int n = static_cast<int>(data->regions.size());
                // n % 4 - 1 runs through -1, 0, 1, 2, so a quarter of the squares are never
                // coloured. Sides are 10 to 18, and the largest x and y, 379 and 279, keep the
                // squares inside 400 x 300.
                add(coloringtest::squareRegionWithId(0, n % 4 - 1, (n * 13) % 380, (n * 7) % 280, 10 + n % 9));
            }
            add(coloringtest::bigRegion(0, part, 45000));
        }
        creator->object().rect().sizeDelta = {400, 300};
    }

    // The image's mesh as one build over all of its regions makes it.
    static engine::UiMesh fullRebuild(coloring::PictureImage& image, const coloring::LevelFileData& d,
                                      const coloring::RegionColoredQuery& isColored) {
        // Offset, count, flags and selected colour come from the image itself. The comparison
        // therefore judges the mesh for a given split, and would not notice a wrong split.
        coloring::PictureMeshInput in;
        in.image = {image.regionIndexOffset(), image.regionCount(), image.createBackground(),
                    image.displaySelectedRegions()};
        in.selectedColorIndex = image.selectedColorIndex();
        const engine::Rect rect = image.object().localRect();
        in.rectWidth = rect.width;
        in.rectHeight = rect.height;
        // The pivot is a fraction of the rect: at 0.5 and a width of 400 the shift between picture
        // and local x is 200.
        in.pivotOffsetX = image.object().rect().pivot.x * rect.width;
        in.pivotOffsetY = image.object().rect().pivot.y * rect.height;
        if (engine::Texture* t = image.mainTexture()) {
            in.textureWidth = static_cast<float>(t->width());
            in.textureHeight = static_cast<float>(t->height());
        }
        coloring::PictureMesh m;
        coloring::buildPictureImageMesh(d, isColored, in, m);
        engine::UiMesh out;
        for (const auto& v : m.vertices) out.vertices.push_back({{v.x, v.y}, {v.r, v.g, v.b, v.a}, {v.u, v.v}});
        out.indices.assign(m.indices.begin(), m.indices.end());
        return out;
    }

    void expectEqualToFullRebuild(const std::string& step) {
        const auto isColored = [this](std::int32_t id) { return colored.count(id) > 0; };
        for (coloring::PictureImage* image : creator->images()) {
            if (!image->enabled()) continue;
            const engine::UiMesh expected = fullRebuild(*image, *data, isColored);
            const engine::UiMesh& actual = image->mesh();
            // A failed ASSERT returns from this helper only; the calling test goes on with its
            // next step.
            ASSERT_EQ(actual.indices, expected.indices) << step;
            ASSERT_EQ(actual.vertices.size(), expected.vertices.size()) << step;
            for (std::size_t v = 0; v < actual.vertices.size(); ++v) {
                const engine::UiVertex &a = actual.vertices[v], &e = expected.vertices[v];
                ASSERT_TRUE(a.position == e.position && a.color == e.color && a.uv == e.uv)
                    << step << " vertex " << v << ": " << a.position.x << "," << a.position.y << " vs " << e.position.x
                    << "," << e.position.y;
            }
        }
    }
    // Disabled images are counted too, so a difference between two calls shows a full build in any
    // image of the pool.
    int fullBuilds() const {
        int n = 0;
        for (coloring::PictureImage* image : creator->images()) n += image->fullMeshBuilds();
        return n;
    }

    coloring::PictureCreator* creator = nullptr;
    std::shared_ptr<engine::Texture> pattern;
};

TEST_F(IncrementalMeshTest, RandomPaintSequencesLeaveEveryImageEqualToAFullRebuild) {
    bigPicture();
    // Fixed seeds, and plain remainders of mt19937 instead of library distributions, give the same
    // paint sequence on each run, so a failing step can be repeated.
    for (unsigned seed : {1u, 2u, 3u}) {
        // The creator and the set outlive a seed, so the set is emptied before Setup for each seed
        // to start with an unpainted picture.
        colored.clear();
        creator->Setup(source(), pattern);
        ASSERT_EQ(creator->imagesInUse(), 4u) << "three base images and the overlay";
        std::mt19937 rng(seed);
        int selected = static_cast<int>(rng() % 3);
        creator->SetSelectedColor(selected);
        frames(1);
        expectEqualToFullRebuild("set up");
        for (int step = 0; step < 60; ++step) {
            if (rng() % 15 == 0) {  // the palette moves on: a full rebuild
                selected = static_cast<int>(rng() % 3);
                creator->SetSelectedColor(selected);
                // The full rebuild is done within this step, so it does not fall between the two
                // counts of the next paint.
                frames(1);
            } else {
                // Mostly the selected colour, as play does, sometimes another one or a never coloured region.
                std::vector<std::int32_t> candidates;
                // One time in four any unpainted region may be chosen. One of the selected colour
                // moves from the overlay into a base image; one of another colour stays in its
                // base image and changes its vertices there.
                const bool anyColour = rng() % 4 == 0;
                for (const auto& r : data->regions)
                    if (!colored.count(r.id) && (anyColour || r.colorIndex == selected)) candidates.push_back(r.id);
                // Nothing was painted, so there is no new state to compare.
                if (candidates.empty()) continue;
                const std::int32_t id = candidates[rng() % candidates.size()];
                colored.insert(id);
                const int before = fullBuilds();
                creator->SetRegionDirty(id);
                if (rng() % 3 == 0) {  // two paints in one frame
                    // The list still holds the first id, so both draws can give the same region;
                    // marking it twice in one frame must not add its piece twice.
                    const std::int32_t second = candidates[rng() % candidates.size()];
                    colored.insert(second);
                    creator->SetRegionDirty(second);
                }
                frames(1);
                EXPECT_EQ(fullBuilds(), before) << "a paint updates the meshes in place";
            }
            if (step % 5 == 0) frames(1);  // a frame with nothing to do changes nothing
            expectEqualToFullRebuild("seed " + std::to_string(seed) + " step " + std::to_string(step));
        }
    }
}

TEST_F(IncrementalMeshTest, ChangesSinceTheLastBuildFallBackToAFullRebuild) {
    bigPicture();
    creator->Setup(source(), pattern);
    creator->SetSelectedColor(0);
    frames(1);
    // The three base images come first, at 0 to 2.
    coloring::PictureImage* overlay = creator->images()[3];
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // With the smaller pattern the UVs of the whole overlay change: at x 64, u goes from 64 / 32 =
    // 2 to 64 / 16 = 4. Taking just the painted piece out of the old mesh would leave the other
    // regions with the old values.
    const Case cases[] = {
        {"another pattern size (nothing marks the overlay for it)",
         [&] {
             platform::Image image;
             image.width = image.height = 16;
             image.rgba.assign(16 * 16 * 4, 255);
             overlay->setTexture(std::make_shared<engine::Texture>(image));
         }},
        {"set up again with a copy of the data",
         [&] {
             data = std::make_shared<coloring::LevelFileData>(*data);
             creator->Setup(source(), pattern);
             creator->SetSelectedColor(0);
             frames(1);
             data->regions[3].colorIndex = 2;  // only a rebuild from the new data shows this
         }},
    };
    // Kept across the cases, so each paints a fresh region of the selected colour 0: region 1
    // first, then 5. Such a paint touches both a base image and the overlay.
    std::int32_t next = 0;
    for (const Case& c : cases) {
        // In the first case no frame runs between the change and the paint, so one update has to
        // deal with both.
        c.change();
        while (colored.count(next) || data->regions[static_cast<std::size_t>(next)].colorIndex != 0) ++next;
        colored.insert(next);
        creator->SetRegionDirty(next);
        frames(1);
        expectEqualToFullRebuild(c.name);
    }
}

}  // namespace
