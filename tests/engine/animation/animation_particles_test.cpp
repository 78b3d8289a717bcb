/*
 * Runs a ParticleEffect with a fixed 0.1 s frame step, so counts, positions and colours can be
 * compared with values worked out by hand. The fixture loads a one-object scene and hands out an
 * effect with autoplay, rate and spread switched off; a test then sets the fields it is about,
 * starts the effect and steps frames. Drawing needs no window: the effect draws through a batch
 * into a device that records the vertices.
 */
#include "engine/animation/particle_effect.h"

#include <gtest/gtest.h>

#include "engine/animation/animation_module.h"
#include "engine/runtime_fixture.h"
#include "engine/ui/ui_draw_batch.h"
#include "engine/ui/ui_draw_context.h"

using engine::ParticleEffect;

namespace {

// Keeps the vertices it is asked to draw.
class CapturingDevice : public platform::RenderDevice {
public:
    platform::TextureId createTexture(const platform::Image&) override { return 1; }
    void updateTexture(platform::TextureId, const platform::Image&) override {}
    void destroyTexture(platform::TextureId) override {}
    void beginFrame(std::uint8_t, std::uint8_t, std::uint8_t) override {}
    void setClip(const std::optional<platform::IntRect>&) override {}
    void drawGeometry(platform::TextureId, const platform::Vertex* v, int n, const int* indices,
                      int indexCount) override {
        vertices.insert(vertices.end(), v, v + n);
        // With an index list the triangle count comes from the indices: 4 vertices and 6 indices
        // make 6 / 3 = 2 triangles. Without one, each three vertices are a triangle.
        triangles += indices ? indexCount / 3 : n / 3;
    }
    bool readPixels(platform::Image&) override { return false; }
    void endFrame() override {}
    std::uint64_t trianglesDrawn() const override { return triangles; }
    std::vector<platform::Vertex> vertices;
    int triangles = 0;
};

class ParticleEffectTest : public enginetest::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        engine::installAnimationModule(rt());
        rt().time().targetFrameRate = 10;  // fixed steps of 0.1 s
        writeResource("scenes/Stage.json", R"({"objects": [{"name": "Sparks"}]})");
        std::string error;
        ASSERT_TRUE(rt().loadSceneNow("Stage", error)) << error;
    }
    // Adds a new component on every call, so a test calls it once and keeps the pointer. The
    // lifetime of 10 s is 100 frames, longer than these tests run, so no particle dies unless a
    // test shortens it.
    ParticleEffect* effect() {
        auto* e = rt().find("Sparks")->addComponent<ParticleEffect>();
        e->playOnAwake = false;
        e->rate = 0;
        e->spread = 0;
        e->lifetime = 10;
        return e;
    }
};

}  // namespace

TEST_F(ParticleEffectTest, BurstThenRatePerSecondUpToTheCap) {
    auto* e = effect();
    e->burst = 5;
    e->rate = 10;
    e->play();
    EXPECT_EQ(e->particleCount(), 5u);
    frames(10);
    EXPECT_EQ(e->particleCount(), 15u);
    e->maxParticles = 18;
    // Ten more frames would bring 15 + 10 = 25 particles; the cap, lowered while the effect plays,
    // stops them at 18.
    frames(10);
    EXPECT_EQ(e->particleCount(), 18u);
}

TEST_F(ParticleEffectTest, ParticlesDieAtTheEndOfTheirLifetime) {
    auto* e = effect();
    // Lies midway between the third frame (0.3 s) and the fourth (0.4 s), so rounding in the
    // summed steps cannot move the death to another frame.
    e->lifetime = 0.35f;
    e->burst = 4;
    e->play();
    frames(3);
    EXPECT_EQ(e->particleCount(), 4u);
    EXPECT_TRUE(e->isPlaying());
    frames(1);
    EXPECT_EQ(e->particleCount(), 0u);
    e->stop();
    EXPECT_FALSE(e->isAlive());
}

TEST_F(ParticleEffectTest, ParticlesFlyInTheirDirectionAndFallWithGravity) {
    auto* e = effect();
    e->startSpeed = 100;
    e->direction = 0;  // to the right
    e->gravity = {0, -100};
    // No play() is needed: emit puts the particle out and the frames move it.
    e->emit(1);
    frames(2);
    const auto& p = e->particles().at(0);
    // Each step: velocity += g·dt, then position += velocity·dt.
    EXPECT_NEAR(p.velocity.x, 100, 1e-3);
    EXPECT_NEAR(p.velocity.y, -20, 1e-3);
    EXPECT_NEAR(p.position.x, 20, 1e-3);
    // Step 1 gives velocity -10 and height -1, step 2 gives -20 and -3. Moving before accelerating
    // would end at -1, so this value pins the order.
    EXPECT_NEAR(p.position.y, -3, 1e-3);
}

TEST_F(ParticleEffectTest, EffectThatDoesNotLoopEmitsForItsDurationOnly) {
    auto* e = effect();
    e->loop = false;
    e->duration = 0.5f;
    e->rate = 10;
    e->play();
    // Emission covers the first five frames, 0.5 s at 10 per second, and the other five add
    // nothing. The particles outlive it, which is why the effect is alive but no longer playing.
    frames(10);
    EXPECT_EQ(e->particleCount(), 5u);
    EXPECT_FALSE(e->isPlaying());
    EXPECT_TRUE(e->isAlive());
    e->stop(true);
    EXPECT_EQ(e->particleCount(), 0u);
}

TEST_F(ParticleEffectTest, PlayOnAwakeStartsWhenFirstMovedOnAndInactiveEffectsWait) {
    // playOnAwake is left out here, so the test relies on its default; effect() would switch it
    // off.
    writeResource("scenes/Fx.json", R"({"objects": [{"name": "Fx", "active": false,
        "components": [{"type": "ParticleEffect", "burst": 3, "rate": 0}]}]})");
    std::string error;
    ASSERT_TRUE(rt().loadSceneNow("Fx", error)) << error;
    engine::Object* fx = rt().findIncludingInactive("Fx");
    auto* e = fx->getComponent<ParticleEffect>();
    frames(3);
    EXPECT_FALSE(e->isPlaying());
    fx->setActive(true);
    frames(1);
    EXPECT_TRUE(e->isPlaying());
    EXPECT_EQ(e->particleCount(), 3u);
}

TEST_F(ParticleEffectTest, DrawsOneQuadPerParticleBlendingColourAndSizeOverItsLife) {
    auto* e = effect();
    e->startSpeed = 0;
    e->lifetime = 1;
    e->startColor = {1, 0, 0, 1};
    e->endColor = {0, 0, 1, 0};
    e->startSize = 10;
    e->endSize = 30;
    e->color = {1, 1, 1, 0.5f};  // the graphic's tint
    e->emit(2);
    frames(5);  // half their life
    CapturingDevice device;
    {
        // The inner scope destroys the context and the batch before the checks, so geometry held
        // back until then has reached the device.
        engine::UiDrawBatch batch(device);
        engine::UiDrawContext ctx(batch);
        ctx.begin(*rt().find("Sparks"), engine::Mat2D{}, {0, 0, 100, 100}, 1, 1);
        e->draw(ctx);
    }
    EXPECT_EQ(device.triangles, 4);
    ASSERT_FALSE(device.vertices.empty());
    float minX = 1e9f, maxX = -1e9f;
    for (auto& v : device.vertices) {
        // With no speed both particles stay on one spot, so the extent over all vertices is the
        // width of a single quad.
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        EXPECT_NEAR(v.r, 128, 1);
        EXPECT_EQ(v.g, 0);
        EXPECT_NEAR(v.b, 128, 1);
        // Alpha is 0.5 halfway from 1 to 0, times the tint's 0.5, which gives 0.25 × 255, about
        // 64.
        EXPECT_NEAR(v.a, 64, 1);  // half of the halfway alpha
    }
    EXPECT_NEAR(maxX - minX, 20, 1e-3) << "halfway between 10 and 30";
}

TEST_F(ParticleEffectTest, ScenesCanPlayAndStopIt) {
    auto* e = effect();
    e->burst = 2;
    // Both names are looked up first, because the calls below dereference the result without a
    // check.
    for (const char* name : {"Play", "Stop"}) ASSERT_TRUE(rt().registry().findMethod("ParticleEffect", name)) << name;
    (*rt().registry().findMethod("ParticleEffect", "Play"))(*e);
    EXPECT_TRUE(e->isPlaying());
    EXPECT_EQ(e->particleCount(), 2u);
    (*rt().registry().findMethod("ParticleEffect", "Stop"))(*e);
    EXPECT_FALSE(e->isPlaying());
    EXPECT_EQ(e->particleCount(), 2u) << "particles in flight finish their lives";
}
