/*
 * Runs a spawner that takes objects from its own pool at a fixed interval, and checks how those
 * objects go back. A spawned object parks itself when it dies or when its fade-out ends, and the
 * spawner then reuses it before creating another. The tests advance time by whole frames, and the
 * numbers fit a step of 0.25 seconds.
 */
#include "framework/lists/object_spawner.h"

#include "engine/ui/canvas_group.h"
#include "framework/list_fixture.h"
#include "framework/lists/pool_object.h"

namespace {

using Quillon::PoolObject;

class SpawnerTest : public listtest::ListFixture {
protected:
    // A rate of 100 seconds outlasts these tests, so the spawner yields one object, at index 0 of
    // its pool.
    Quillon::ObjectSpawner& makeSpawner(float spawnRate) {
        engine::Object& o = canvas->createChild("Spawner");
        auto* s = o.addComponent<Quillon::ObjectSpawner>();
        s->spawnObjectTemplate = makeTemplate(R"({"name": "Bubble", "components": [{"type": "test.Spawnling"}]})");
        s->spawnRate = spawnRate;
        return *s;
    }
    static listtest::Spawnling& spawnling(Quillon::ObjectSpawner& s, std::size_t i) {
        return *s.spawnObjectPool.poolObjects().at(i)->object().getComponent<listtest::Spawnling>();
    }
    static bool parked(Quillon::SpawnObject& o) { return o.object().getComponent<PoolObject>()->isInPool; }
};

TEST_F(SpawnerTest, SpawnsAtOnceThenEverySpawnRateReusingWhatDied) {
    writeResource("scenes/Spawn.json", R"({"objects": [{"name": "Spawner", "components": [
        {"type": "framework.ObjectSpawner", "spawnRate": 0.5,
         "spawnObjectTemplate": {"inline": {"name": "Bubble", "components": [{"type": "test.Spawnling"}]}}}]}]})");
    std::string error;
    ASSERT_TRUE(rt().loadSceneNow("Spawn", error)) << error;
    auto* spawner = rt().findComponent<Quillon::ObjectSpawner>();
    ASSERT_NE(spawner, nullptr);
    Quillon::ObjectSpawner& s = *spawner;
    // At 0.25 seconds a frame, a rate of 0.5 means one spawn every second frame after the first.
    frames(5);  // spawns in frames 1, 3 and 5
    EXPECT_EQ(listtest::journal(), (std::vector<std::string>{"spawned", "spawned", "spawned"}));
    ASSERT_EQ(s.spawnObjectPool.poolObjects().size(), 3u);
    for (auto& p : s.spawnObjectPool.poolObjects()) {
        EXPECT_EQ(p->object().parent(), &s.object());
        EXPECT_FALSE(p->isInPool);
    }

    spawnling(s, 1).Die();
    EXPECT_TRUE(parked(spawnling(s, 1)));
    EXPECT_EQ(spawnling(s, 1).CG().alpha, 0);
    // One spawn falls into these two frames. The journal grows to 4 while the pool stays at 3,
    // because the object that died is used again.
    frames(2);
    EXPECT_EQ(listtest::journal().size(), 4u);
    EXPECT_EQ(s.spawnObjectPool.poolObjects().size(), 3u);
    EXPECT_FALSE(parked(spawnling(s, 1)));
}

TEST_F(SpawnerTest, FadeOutParksTheObjectWhenItEnds) {
    Quillon::ObjectSpawner& s = makeSpawner(100);
    frames(1);
    listtest::Spawnling& o = spawnling(s, 0);
    o.FadeOut(0.5f);
    frames(1);
    EXPECT_FLOAT_EQ(o.CG().alpha, 0.5f);
    EXPECT_FALSE(parked(o));
    frames(1);
    EXPECT_EQ(o.CG().alpha, 0);
    EXPECT_TRUE(parked(o));
}

TEST_F(SpawnerTest, FadingInOrDyingCancelsAFadeOutUnderWay) {
    struct Case {
        const char* name;
        void (*interrupt)(listtest::Spawnling&);
    };
    const Case cases[] = {
        {"fade in", [](listtest::Spawnling& o) { o.FadeIn(0.5f); }},
        {"die and spawn again",
         [](listtest::Spawnling& o) {
             // Dying parks the object, and asking its pool directly brings it back without waiting
             // for the spawner's next turn.
             o.Die();
             o.object().getComponent<PoolObject>()->pool()->GetObject();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Quillon::ObjectSpawner& s = makeSpawner(100);
        frames(1);
        listtest::Spawnling& o = spawnling(s, 0);
        o.FadeOut(1);
        frames(1);
        c.interrupt(o);
        // Six frames are 1.5 seconds. The one-second fade-out would have parked the object by then
        // had it not been cancelled.
        frames(6);  // well past the end of either fade
        EXPECT_FALSE(parked(o));
        EXPECT_EQ(o.CG().alpha, 1);
        s.object().detach();
    }
}

}  // namespace
