/*
 * Takes an object pool through the life of its objects: parked under a container, handed out,
 * returned, destroyed from outside and kept when the pool itself is moved. A pooled object carries
 * a PoolObject marker with an isInPool flag and a pointer to its pool, so the static
 * ReturnObjectToPool needs nothing but the object. Two ways of parking are covered: switching the
 * object off, and leaving it active but hidden through its canvas group. The bool filled in by
 * GetObject tells whether the object had to be created.
 */
#include "framework/lists/object_pool.h"

#include "engine/ui/canvas_group.h"
#include "framework/list_fixture.h"
#include "framework/lists/pool_object.h"

namespace {

using Quillon::ObjectPool;
using Quillon::PoolObject;

class PoolTest : public listtest::ListFixture {
protected:
    // The odd position (7, -3) is there to be recognised again after reparenting, and test.RowItem
    // gives the typed GetObject a component to return.
    static engine::TemplateRef thingTemplate() {
        return makeTemplate(R"({"name": "Thing", "rect": {"anchoredPosition": [7, -3], "sizeDelta": [50, 40]},
            "components": [{"type": "test.Box"}, {"type": "Button"}, {"type": "test.RowItem"}]})");
    }
    // Dereferences without a check, so pass only objects that carry the marker.
    static PoolObject& marker(engine::Object& o) { return *o.getComponent<PoolObject>(); }
};

TEST_F(PoolTest, ActiveFlagPoolParksSwitchedOffAndHandsOutTheFirstParkedObjectFirst) {
    engine::Object& container = ObjectPool::CreatePoolContainer(*canvas, "pool");
    EXPECT_EQ(container.parent(), canvas);
    EXPECT_FALSE(container.activeSelf());

    ObjectPool pool(thingTemplate(), 2, &container, ObjectPool::PoolBehaviour::ActiveFlag);
    ASSERT_EQ(pool.poolObjects().size(), 2u);
    for (auto& p : pool.poolObjects()) {
        EXPECT_TRUE(p->isInPool);
        EXPECT_EQ(p->pool(), &pool);
        EXPECT_EQ(p->object().parent(), &container);
        EXPECT_FALSE(p->object().activeSelf());
    }

    engine::Object& row = canvas->createChild("Row");
    // Starts as the opposite of the expected answer, so the check proves that GetObject wrote to
    // it.
    bool made = true;
    engine::Object* first = pool.GetObject(row, made);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(made);
    EXPECT_EQ(first, &pool.poolObjects()[0]->object());
    EXPECT_EQ(first->parent(), &row);
    EXPECT_TRUE(first->activeInHierarchy());
    EXPECT_EQ(first->rect().anchoredPosition, (engine::Vec2{7, -3}));  // local layout kept
    EXPECT_FALSE(marker(*first).isInPool);

    // This empties the pool of parked objects: two were made up front and two are now out, so the
    // next request has to create a third.
    EXPECT_NE(pool.GetObject<listtest::RowItem>(row), nullptr);  // the second parked one
    listtest::RowItem* third = pool.GetObject<listtest::RowItem>(made);
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(made);
    EXPECT_EQ(pool.poolObjects().size(), 3u);

    pool.ReturnAllObjectsToPool();
    for (auto& p : pool.poolObjects()) {
        EXPECT_TRUE(p->isInPool);
        EXPECT_EQ(p->object().parent(), &container);
        EXPECT_FALSE(p->object().activeSelf());
    }
    EXPECT_EQ(pool.GetObject(), first);
}

TEST_F(PoolTest, GroupOpacityParkingKeepsTheObjectActiveButInvisibleAndDeafToInput) {
    engine::Object& home = canvas->createChild("Home");
    home.rect().stretchToParent();
    // An initial size of 0 means that the first GetObject creates its object.
    ObjectPool pool(makeTemplate(R"({"name": "Target", "rect": {"sizeDelta": [200, 200]},
        "components": [{"type": "test.Box"}, {"type": "Button"}]})"),
                    0, &home, ObjectPool::PoolBehaviour::GroupOpacity);
    engine::Object* o = pool.GetObject();
    ASSERT_NE(o, nullptr);
    int clicks = 0;
    o->getComponent<engine::Button>()->onClick.add([&] { ++clicks; });
    auto* group = marker(*o).canvasGroup.get();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group, o->getComponent<engine::CanvasGroup>());
    frames(1);
    tap(0, 0);
    EXPECT_EQ(clicks, 1);

    ObjectPool::ReturnObjectToPool(*o);
    EXPECT_TRUE(o->activeInHierarchy());
    EXPECT_EQ(o->parent(), &home);
    EXPECT_EQ(engine::CanvasGroup::effectiveAlpha(*o), 0);
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
    // The same tap counted a click a moment ago. The button is still active in the same pool, so
    // only the group's flags keep the count at 1.
    tap(0, 0);
    EXPECT_EQ(clicks, 1);

    EXPECT_EQ(pool.GetObject(), o);
    EXPECT_EQ(group->alpha, 1);
    EXPECT_TRUE(group->interactable);
    EXPECT_TRUE(group->blocksRaycasts);
    tap(0, 0);
    EXPECT_EQ(clicks, 2);
}

TEST_F(PoolTest, ReturningAnObjectOfNoPoolLogsTheWarningAndLeavesItAlone) {
    engine::Object& holder = canvas->createChild("Holder");
    engine::Object& stray = holder.createChild("Stray");
    auto pool = std::make_unique<ObjectPool>(thingTemplate(), 0, &holder);
    engine::Object* orphan = pool->GetObject();
    ASSERT_NE(orphan, nullptr);
    // The expected warning is built from the name, so the second object gets one that tells it
    // apart from the first.
    orphan->setName("Orphan");
    pool.reset();  // its objects stay and belong to no pool now

    for (engine::Object* o : {&stray, orphan}) {
        SCOPED_TRACE(o->name());
        warnings.clear();
        ObjectPool::ReturnObjectToPool(*o);
        EXPECT_EQ(warnings, (std::vector<std::string>{"[ObjectPool] ReturnToPool: The gameObject " + o->name() +
                                                      " does not belong to any pool."}));
        EXPECT_TRUE(o->activeSelf());
        EXPECT_EQ(o->parent(), &holder);
    }
}

TEST_F(PoolTest, APooledObjectDestroyedBySomeoneElseIsReplacedNotHandedOut) {
    // After a frame the victim is gone and its reference is empty. Without the frame it still
    // exists with its destruction pending, and the pool has to pass over it all the same.
    for (bool frameEnded : {true, false}) {
        SCOPED_TRACE(frameEnded ? "destroyed" : "destroy pending");
        engine::Object& container = ObjectPool::CreatePoolContainer(*canvas, "pool");
        ObjectPool pool(thingTemplate(), 1, &container);
        engine::Ref<engine::Object> victim = pool.poolObjects()[0]->object().ref();
        rt().destroy(*victim.get());
        if (frameEnded) {
            frames(1);
            EXPECT_TRUE(victim.empty());
        }
        bool made = false;
        engine::Object* o = pool.GetObject(made);
        ASSERT_NE(o, nullptr);
        EXPECT_TRUE(made);
        EXPECT_NE(o, victim.get());
        EXPECT_FALSE(o->destroyRequested());
        frames(1);
        EXPECT_TRUE(victim.empty());
        ObjectPool::ReturnObjectToPool(*o);
        EXPECT_EQ(pool.GetObject(made), o);
        EXPECT_FALSE(made);
        // The dead entry was dropped when its replacement was added: 1 - 1 + 1 = 1.
        EXPECT_EQ(pool.poolObjects().size(), 1u);
    }
}

TEST_F(PoolTest, AMovedPoolKeepsItsObjects) {
    engine::Object& container = ObjectPool::CreatePoolContainer(*canvas, "pool");
    ObjectPool first(thingTemplate(), 1, &container);
    // The markers hold the address of their pool, so a move has to point them at the new one.
    ObjectPool moved(std::move(first));
    PoolObject& p = *moved.poolObjects()[0].get();
    EXPECT_EQ(p.pool(), &moved);
    EXPECT_TRUE(first.poolObjects().empty());
    // Puts the object by hand into the state of one in use, so that returning it has a visible
    // effect.
    p.object().setActive(true);
    p.isInPool = false;
    ObjectPool::ReturnObjectToPool(p.object());
    EXPECT_TRUE(p.isInPool);
    EXPECT_TRUE(warnings.empty());
}

}  // namespace
