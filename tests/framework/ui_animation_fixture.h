// A runtime stepping a quarter of a second per frame (exact in binary, so
// elapsed times and waits meet on the frame they should), with the engine's
// and the framework's components registered, an empty scene loaded, one
// element in it, and the error lines logged so far.
#pragma once
#include <string>
#include <vector>

#include "engine/engine_modules.h"
#include "engine/log.h"
#include "engine/runtime_fixture.h"
#include "engine/scene.h"
#include "framework/animation/ui_animation.h"
#include "framework/framework_components.h"

namespace animtest {

class UIAnimationTest : public enginetest::RuntimeTest {
protected:
    static constexpr float kStep = 0.25f;

    void SetUp() override {
        RuntimeTest::SetUp();
        engine::installEngineModules(rt());
        Quillon::registerFrameworkComponents(rt());
        rt().time().targetFrameRate = 4;
        logId_ = engine::log::addListener([this](engine::log::Level level, std::string_view line) {
            if (level == engine::log::Level::Error) errors.emplace_back(line);
        });
        writeResource("scenes/Empty.json", R"({"objects": []})");
        std::string error;
        ASSERT_TRUE(rt().loadSceneNow("Empty", error)) << error;
        element = &rt().activeScene()->createObject("Panel");
    }
    void TearDown() override {
        engine::log::removeListener(logId_);
        RuntimeTest::TearDown();
    }
    // Live (not removed) animations of the element.
    std::size_t liveAnimations() const {
        std::size_t n = 0;
        for (auto* a : element->getComponents<Quillon::UIAnimation>()) n += a->IsDestroyed() ? 0 : 1;
        return n;
    }

    engine::Object* element = nullptr;
    std::vector<std::string> errors;

private:
    int logId_ = 0;
};

}  // namespace animtest
