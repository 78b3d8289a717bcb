// Framework UI tests: the framework fixture with the engine's components and
// systems (canvas, events, layout), a quarter of a second per frame (exact in
// binary, so animations land on the frame they should), scenes written as
// the JSON list of their objects, pointer and back-key input, and GameInfo
// reset around each test.
#pragma once
#include <string>

#include "core/game_info.h"
#include "engine/engine_modules.h"
#include "engine/object.h"
#include "engine/ui/canvas_group.h"
#include "framework_fixture.h"

namespace fwtest {

class UiSceneTest : public FrameworkTest {
protected:
    static constexpr float kStep = 0.25f;

    void SetUp() override {
        core::GameInfo::resetForTesting();
        FrameworkTest::SetUp();
        engine::installEngineModules(rt());
        rt().time().targetFrameRate = 4;
    }
    void TearDown() override {
        FrameworkTest::TearDown();
        core::GameInfo::resetForTesting();
    }

    // Loads a scene of these objects (a JSON list) under one canvas of scale 1.
    void load(const std::string& canvasChildren, const std::string& scene = "Test") {
        writeResource("scenes/" + scene + ".json",
                      R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)" +
                          canvasChildren + "]}]}");
        std::string error;
        ASSERT_TRUE(rt().loadSceneNow(scene, error)) << error;
        logs.clear();
    }
    engine::Object& at(const std::string& path) {
        engine::Object* o = rt().activeScene()->findPath("Canvas/" + path);
        EXPECT_TRUE(o) << path;
        return o ? *o : rt().activeScene()->root();
    }
    template <class T>
    T& get(const std::string& path) {
        T* c = at(path).getComponent<T>();
        EXPECT_TRUE(c) << path;
        return *c;
    }

    // Canvas point (origin at the screen centre, y up) to screen pixels.
    static engine::Vec2 screen(float cx, float cy) { return {540 + cx, 960 - cy}; }
    void pointer(platform::WindowEvent::Type type, float cx, float cy) {
        engine::Vec2 p = screen(cx, cy);
        rt().injectEvent({type, 0, p.x, p.y});
        frames(1);
    }
    void backKey() {
        rt().injectEvent({platform::WindowEvent::Type::BackKeyDown});
        rt().injectEvent({platform::WindowEvent::Type::BackKeyUp});
        frames(1);
    }
};

}  // namespace fwtest
