// Drawing only what changed gives the frames that drawing everything gives:
// two headless screens, one redrawing every frame whole and one drawing
// differences, are fed the same frames and compared pixel for pixel. And
// what it saves: a frame like the last draws nothing, a small change redraws
// a small area.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>

#include "platform/devices/backend.h"
#include "platform/pixel_images.h"
#include "platform/support/retained_render_device.h"

namespace {

// Size of both screens in pixels; a full redraw counts 160 * 120 = 19200 pixels.
constexpr int kW = 160, kH = 120;

// Colours depend on position and seed, so shifted or stale pixels show up in a comparison.
// Whatever alpha is asked for, pixels where x + y is a multiple of 7 are fully transparent, so
// even a texture made with 255 has holes that show whether blending is on. With seed 1, pixel (1,
// 0) is red 87, green 90, blue 230.
platform::Image pattern(int w, int h, int seed, std::uint8_t alpha) {
    return testimages::make(w, h, [&](int x, int y, std::uint8_t* p) {
        p[0] = static_cast<std::uint8_t>((x * 37 + seed * 50) & 255);
        p[1] = static_cast<std::uint8_t>((y * 23 + seed * 90) & 255);
        p[2] = static_cast<std::uint8_t>(((x / 3 + y / 5 + seed) % 2) ? 230 : 20);
        p[3] = (x + y) % 7 == 0 ? 0 : alpha;
    });
}

// One draw call described without a device: position and size are in pixels, u and v are fractions
// of the texture, and the clip counts only while clipped is set. A texture is named by index
// because each device hands out its own ids.
struct Sprite {
    int texture = -1;  // index into the pair's textures; -1: vertex colour only
    float x = 0, y = 0, w = 10, h = 10;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    bool visible = true;
    bool indexed = false;
    int quads = 1;  // copies side by side in one call, as batched draws come
    bool clipped = false;
    platform::IntRect clip;
};

// The same frames sent to a device that redraws whole frames and to one that
// draws differences.
class ScreenPair {
public:
    ScreenPair() {
        std::string error;
        platform::BackendOptions whole{kW, kH, "whole"};
        // Only this screen turns frame retaining off; the other is made with the default options.
        whole.retainFrames = false;
        whole_ = platform::makeBackend("headless", whole, error);
        retained_ = platform::makeBackend("headless", {kW, kH, "retained"}, error);
        // Requires the retaining device on one side and its absence on the other, as comparing two
        // devices of the same kind would prove nothing. The null checks come first because the
        // casts reach into the backends.
        ok_ = whole_ && retained_ && dynamic_cast<platform::RetainedRenderDevice*>(retained_->render.get()) &&
              !dynamic_cast<platform::RetainedRenderDevice*>(whole_->render.get());
        error_ = error;
    }
    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }
    // The unchecked cast relies on ok(), which has already confirmed the type; call this only
    // after ok() returned true.
    platform::RetainedRenderDevice& retained() {
        return static_cast<platform::RetainedRenderDevice&>(*retained_->render);
    }

    // Runs the same calls on both devices. The second argument, 0 for whole and 1 for retained,
    // picks that device's texture ids.
    template <class F>
    void both(F&& f) {
        f(*whole_->render, 0);
        f(*retained_->render, 1);
    }
    // Both id lists grow together, so one index names the same picture on either device.
    int addTexture(const platform::Image& image) {
        both([&](platform::RenderDevice& d, int i) { textures_[i].push_back(d.createTexture(image)); });
        return static_cast<int>(textures_[0].size()) - 1;
    }
    // Targets share the index range of ordinary textures, so a sprite can show one like any other
    // picture.
    int addTarget(int w, int h) {
        both([&](platform::RenderDevice& d, int i) { textures_[i].push_back(d.createTargetTexture(w, h)); });
        return static_cast<int>(textures_[0].size()) - 1;
    }
    platform::TextureId id(int which, int texture) const {
        // A negative index gives id 0, which stands for drawing without a texture.
        return texture < 0 ? 0 : textures_[which][static_cast<std::size_t>(texture)];
    }
    void draw(platform::RenderDevice& d, int which, const Sprite& s) {
        if (!s.visible) return;
        // Set for every sprite, also when there is no clip, so that the clip of the sprite before
        // does not carry over.
        d.setClip(s.clipped ? std::optional<platform::IntRect>(s.clip) : std::nullopt);
        std::vector<platform::Vertex> v;
        std::vector<int> idx;
        for (int q = 0; q < s.quads; ++q) {
            // Copies stand 3 pixels apart: with x 0 and w 10 they start at 0, 13 and 26.
            const float x = s.x + static_cast<float>(q) * (s.w + 3);
            const platform::Vertex c[4] = {{x, s.y, s.r, s.g, s.b, s.a, s.u0, s.v0},
                                           {x + s.w, s.y, s.r, s.g, s.b, s.a, s.u1, s.v0},
                                           {x + s.w, s.y + s.h, s.r, s.g, s.b, s.a, s.u1, s.v1},
                                           {x, s.y + s.h, s.r, s.g, s.b, s.a, s.u0, s.v1}};
            const int base = static_cast<int>(v.size());
            if (s.indexed) {
                v.insert(v.end(), c, c + 4);
                // Two triangles share corners 0 and 2. The base shifts them to the current copy,
                // so the second quad uses 4, 5, 6, 6, 7, 4.
                for (int k : {0, 1, 2, 2, 3, 0}) idx.push_back(base + k);
            } else {
                // Without indices the same two triangles are written out as six vertices.
                v.insert(v.end(), {c[0], c[1], c[2], c[2], c[3], c[0]});
            }
        }
        d.drawGeometry(id(which, s.texture), v.data(), static_cast<int>(v.size()), s.indexed ? idx.data() : nullptr,
                       static_cast<int>(idx.size()));
    }
    // Ends the frame on both; the number of pixels that differ.
    int finish() {
        platform::Image a, b;
        // The pixels are read before endFrame, so the retaining device has to show the current
        // frame's draws even though the frame has not been ended.
        EXPECT_TRUE(whole_->render->readPixels(a));
        EXPECT_TRUE(retained_->render->readPixels(b));
        whole_->render->endFrame();
        retained_->render->endFrame();
        int differ = 0;
        // Goes pixel by pixel in steps of four bytes and compares red, green and blue; alpha is
        // left out.
        for (std::size_t i = 0; i + 3 < a.rgba.size() && i + 3 < b.rgba.size(); i += 4)
            if (std::memcmp(&a.rgba[i], &b.rgba[i], 3) != 0) ++differ;
        return differ;
    }

private:
    std::unique_ptr<platform::Backend> whole_, retained_;
    std::vector<platform::TextureId> textures_[2];
    bool ok_ = false;
    std::string error_;
};

}  // namespace

// The parameter seeds the random generator, so a failing case can be run again exactly.
class RetainedRandomFrames : public testing::TestWithParam<unsigned> {};

TEST_P(RetainedRandomFrames, MatchFramesDrawnWhole) {
    ScreenPair pair;
    ASSERT_TRUE(pair.ok()) << pair.error();
    const int opaque = pair.addTexture(pattern(64, 48, 1, 255));
    const int translucent = pair.addTexture(pattern(40, 40, 2, 140));
    const int target = pair.addTarget(32, 32);

    std::mt19937 rng(GetParam());
    // Both helpers advance the one generator, so adding or reordering a call changes every later
    // frame of a seed.
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    auto chance = [&](int percent) { return static_cast<int>(rng() % 100) < percent; };

    // A background stretched over the screen, then sprites of every kind.
    std::vector<Sprite> sprites;
    // The background stays at index 0 and is never picked for a change, so each frame starts from
    // a full-screen picture.
    Sprite background;
    background.texture = opaque;
    background.w = kW;
    background.h = kH;
    sprites.push_back(background);
    for (int i = 0; i < 14; ++i) {
        Sprite s;
        // Goes round the four sources: plain colour, opaque texture, translucent texture, and the
        // target drawn to during the test.
        s.texture = i % 4 == 0 ? -1 : (i % 4 == 1 ? opaque : (i % 4 == 2 ? translucent : target));
        // From -10 up to 150 across, so some sprites hang over the edges of the screen.
        s.x = uniform(-10, kW - 10);
        s.y = uniform(-10, kH - 10);
        s.w = uniform(4, 70);
        s.h = uniform(4, 50);
        // The low ends stay within 0.4 and the high ends start at 0.6, so a sprite never shows an
        // empty or mirrored part of its texture.
        s.u0 = uniform(0, 0.4f);
        s.v0 = uniform(0, 0.4f);
        s.u1 = uniform(0.6f, 1);
        s.v1 = uniform(0.6f, 1);
        s.a = static_cast<std::uint8_t>(i % 3 == 0 ? 160 : 255);
        s.r = static_cast<std::uint8_t>(100 + i * 10);
        s.indexed = i % 2 == 0;
        s.quads = i % 5 == 3 ? 3 : 1;
        sprites.push_back(s);
    }

    bool blendOpaque = true;
    int differing = 0, framesWithDifferences = 0;
    for (int frame = 0; frame < 160; ++frame) {
        // Changes between frames, a few at a time, sometimes none.
        const int changes = frame % 5 == 0 ? 0 : static_cast<int>(rng() % 3) + 1;
        // Every fifth frame changes no sprite, the others make one to three changes; the texture,
        // target and blending changes below are drawn separately.
        for (int c = 0; c < changes; ++c) {
            // Gives an index from 1 to the last sprite, skipping the background.
            const std::size_t which = 1 + rng() % (sprites.size() - 1);
            Sprite& s = sprites[which];
            const unsigned kind = rng() % 6;
            switch (kind) {
                case 0: s.x += uniform(-6, 6), s.y += uniform(-6, 6); break;
                case 1:
                    // Alpha falls between 120 and 255, so a changed sprite remains visible and
                    // often lets what is under it show through.
                    s.r = static_cast<std::uint8_t>(rng()), s.a = static_cast<std::uint8_t>(120 + rng() % 136);
                    break;
                case 2: s.visible = !s.visible; break;
                case 3:
                    s.clipped = !s.clipped;
                    // The corner lies in the upper left quarter and each side is at most half the
                    // screen, so the clip stays on screen: 80 + 80 = 160 across at most.
                    s.clip = {static_cast<int>(uniform(0, kW / 2)), static_cast<int>(uniform(0, kH / 2)),
                              static_cast<int>(uniform(10, kW / 2)), static_cast<int>(uniform(10, kH / 2))};
                    break;
                case 4: s.w = uniform(4, 70); break;
                default: std::swap(s, sprites[1 + rng() % (sprites.size() - 1)]); break;  // order changes
            }
        }
        // These choices are made before both() runs. Drawn inside the lambda, each device would
        // get its own random answers and the frames would no longer match.
        const bool uploadTexture = chance(8);
        // Frame 0 must fill the target, since sprites show it from the first frame on. Later
        // redraws change what those sprites look like although the sprites themselves stay the
        // same.
        const bool drawTarget = frame == 0 || chance(10);
        const bool toggleBlend = chance(8);
        if (toggleBlend) blendOpaque = !blendOpaque;
        pair.both([&](platform::RenderDevice& d, int which) {
            // The frame number as seed gives each upload different contents.
            if (uploadTexture) d.updateTexture(pair.id(which, translucent), pattern(40, 40, frame, 140));
            d.setTextureBlending(pair.id(which, opaque), blendOpaque);
            d.beginFrame(30, 40, 50);
            if (drawTarget) {
                // Into the target texture, mid-frame, as cached tiles are drawn.
                ASSERT_TRUE(d.setTarget(pair.id(which, target)));
                // Clears the earlier picture, which would otherwise remain beside the new one
                // because the sprite below shifts with the frame number.
                d.clearTarget({0, 0, 32, 32});
                Sprite inTarget;
                inTarget.texture = translucent;
                inTarget.x = static_cast<float>(frame % 20);
                inTarget.w = inTarget.h = 20;
                pair.draw(d, which, inTarget);
                // Target 0 is the screen again; without this the sprites would go into the
                // texture.
                d.setTarget(0);
            }
            for (const Sprite& s : sprites) pair.draw(d, which, s);
        });
        const int differ = pair.finish();
        differing += differ;
        if (differ) ++framesWithDifferences;
    }
    // Differences are summed over all 160 frames and checked once, with the number of bad frames
    // in the message.
    EXPECT_EQ(differing, 0) << framesWithDifferences << " frames differ";
}

INSTANTIATE_TEST_SUITE_P(Seeds, RetainedRandomFrames, testing::Values(7u, 11u, 2026u));

TEST(RetainedRenderDevice, DrawsOnlyWhatChanged) {
    ScreenPair pair;
    ASSERT_TRUE(pair.ok()) << pair.error();
    // A background at the screen's size (copied unscaled) and a small picture
    // drawn scaled, which is only ever drawn again whole.
    const int texture = pair.addTexture(pattern(kW, kH, 3, 255));
    // A 16-pixel picture that the sticker stretches to 40, which makes it the scaled draw of this
    // scene.
    const int small = pair.addTexture(pattern(16, 16, 5, 255));
    Sprite background;
    background.texture = texture;
    background.w = kW;
    background.h = kH;
    Sprite sticker;
    sticker.texture = small;
    sticker.x = 100;
    sticker.y = 60;
    sticker.w = sticker.h = 40;
    Sprite dot;
    dot.x = 20;
    dot.y = 20;
    dot.w = dot.h = 6;
    dot.r = 250;
    // Holds the sprites by reference, so whatever a step changes appears in the next call.
    auto frame = [&] {
        pair.both([&](platform::RenderDevice& d, int which) {
            d.beginFrame(0, 0, 0);
            pair.draw(d, which, background);
            pair.draw(d, which, sticker);
            pair.draw(d, which, dot);
        });
        return pair.finish();
    };
    using Stats = platform::RetainedRenderDevice::FrameStats;
    // A change to the scene and the statistics expected for the frame after it. Pixel counts are
    // given as a range, which leaves room for a margin around a changed area.
    struct Step {
        const char* what;
        std::function<void()> change;
        bool full;
        int areas;
        std::int64_t minPixels, maxPixels;
    };
    // The steps build on each other, so their order matters. Moving the dot from x 20 to 23
    // touches 9 * 6 = 54 pixels, within 120. At (96, 56) it overlaps the sticker's corner, and the
    // two together span 44 * 44 = 1936 pixels; the place the dot left is the second area.
    const Step steps[] = {
        {"first frame", [] {}, true, 1, kW * kH, kW * kH},
        {"the same again", [] {}, false, 0, 0, 0},
        {"the dot moves", [&] { dot.x += 3; }, false, 1, 1, 12 * 10},
        {"the dot changes colour", [&] { dot.g = 10; }, false, 1, 1, 10 * 10},
        {"the dot moves onto the scaled picture, which is drawn again whole", [&] { dot.x = 96, dot.y = 56; }, false, 2,
         42 * 42, 48 * 48 + 10 * 10},
        {"the dot goes", [&] { dot.visible = false; }, false, 1, 42 * 42, 48 * 48},
        {"the background's texture changes",
         [&] {
             // Changes a texture rather than a sprite, on both devices, so the draw calls stay the
             // same and only the contents differ.
             pair.both([&](platform::RenderDevice& d, int which) {
                 d.updateTexture(pair.id(which, texture), pattern(kW, kH, 4, 255));
             });
         },
         true, 1, kW * kH, kW * kH},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(frame(), 0) << step.what;
        // Read after frame() has ended the frame, so the statistics belong to this step.
        const Stats& s = pair.retained().lastFrame();
        EXPECT_EQ(s.full, step.full) << step.what;
        EXPECT_EQ(s.changedAreas, step.areas) << step.what;
        EXPECT_GE(s.changedPixels, step.minPixels) << step.what;
        EXPECT_LE(s.changedPixels, step.maxPixels) << step.what;
        if (step.areas == 0) {
            EXPECT_EQ(s.drawsReplayed, 0) << step.what;
        }
    }
}

TEST(RetainedRenderDevice, ANewSizeOrClearColourDrawsTheWholeFrame) {
    std::string error;
    auto b = platform::makeBackend("headless", {kW, kH, "retained"}, error);
    ASSERT_TRUE(b) << error;
    auto* device = dynamic_cast<platform::RetainedRenderDevice*>(b->render.get());
    ASSERT_NE(device, nullptr);
    // The frames contain no draws, so the clear colour alone decides: 10 twice, then a change to
    // 20. The frame after the loop repeats 20 and must find nothing to redraw.
    for (std::uint8_t clear : {10, 10, 20}) {
        device->beginFrame(clear, 0, 0);
        device->endFrame();
    }
    EXPECT_TRUE(device->lastFrame().full);  // the colour changed
    device->beginFrame(20, 0, 0);
    device->endFrame();
    EXPECT_FALSE(device->lastFrame().full);
    EXPECT_EQ(device->lastFrame().changedAreas, 0);
}

TEST(RetainedRenderDevice, ATextureChangedAfterADrawKeepsThatDrawAsItWas) {
    ScreenPair pair;
    ASSERT_TRUE(pair.ok()) << pair.error();
    const int texture = pair.addTexture(pattern(32, 32, 1, 255));
    Sprite before, after;
    before.texture = after.texture = texture;
    before.w = before.h = after.w = after.h = 32;
    // Starts at 60 while the first sprite ends at 32, so each draw keeps its own pixels on screen.
    after.x = 60;
    // Each frame begins with the texture the last one uploaded: the first sprite shows seeds 1, 2,
    // 3 and the second shows 2, 3, 4.
    for (int frame = 0; frame < 3; ++frame) {
        pair.both([&](platform::RenderDevice& d, int which) {
            d.beginFrame(0, 0, 0);
            pair.draw(d, which, before);
            // A new upload mid-frame, as a glyph atlas grows: the draw before it
            // shows the old pixels, the one after it the new.
            d.updateTexture(pair.id(which, texture), pattern(32, 32, 2 + frame, 255));
            pair.draw(d, which, after);
        });
        EXPECT_EQ(pair.finish(), 0) << "frame " << frame;
        // No sprite moves, yet a texture that changes between two draws of one frame makes that
        // frame a whole redraw.
        EXPECT_TRUE(pair.retained().lastFrame().full) << "frame " << frame;
    }
}

TEST(RetainedRenderDevice, ManyScatteredChangesAreDrawnAsFewAreas) {
    ScreenPair pair;
    ASSERT_TRUE(pair.ok()) << pair.error();
    const int texture = pair.addTexture(pattern(kW, kH, 6, 255));
    Sprite background;
    background.texture = texture;
    background.w = kW;
    background.h = kH;
    // A field of sparks, each away from the others, every one changing colour each frame.
    std::vector<Sprite> sparks;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x) {
            Sprite s;
            // Ten by eight sparks of 3 pixels, with gaps of 12 across and 11 down; the last ends
            // at (142, 105), still on screen.
            s.x = 4.f + static_cast<float>(x) * 15;
            s.y = 4.f + static_cast<float>(y) * 14;
            s.w = s.h = 3;
            sparks.push_back(s);
        }
    for (int frame = 0; frame < 4; ++frame) {
        // Green grows by 60 each frame and may wrap, as 180 + 79 = 259 becomes 3, but it never
        // repeats the value of the frame before.
        for (std::size_t i = 0; i < sparks.size(); ++i) sparks[i].g = static_cast<std::uint8_t>(frame * 60 + i);
        pair.both([&](platform::RenderDevice& d, int which) {
            d.beginFrame(0, 0, 0);
            pair.draw(d, which, background);
            for (const Sprite& s : sparks) pair.draw(d, which, s);
        });
        EXPECT_EQ(pair.finish(), 0) << "frame " << frame;
        // Eighty separate spots change, so keeping to the limit means joining them into larger
        // areas, while the comparison above shows the picture still comes out right.
        EXPECT_LE(pair.retained().lastFrame().changedAreas, platform::RetainedRenderDevice::kMaxAreas);
    }
}
