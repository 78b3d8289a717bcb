// Framework tests: the engine's runtime fixture with an empty scene loaded
// and every log line kept, so tests can assert on the exact texts.
#pragma once
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime_fixture.h"
#include "engine/scene.h"
#include "framework/framework_components.h"

namespace fwtest {

struct LogLine {
    engine::log::Level level;
    std::string text;
};

class FrameworkTest : public enginetest::RuntimeTest {
protected:
    void SetUp() override {
        listener_ = engine::log::addListener([this](engine::log::Level level, std::string_view text) {
            logs.push_back({level, std::string(text)});
        });
        RuntimeTest::SetUp();
        writeResource("scenes/Empty.json", R"({"objects": []})");
        loadEmptyScene();
    }
    void TearDown() override {
        RuntimeTest::TearDown();
        engine::log::removeListener(listener_);
    }
    // A new process on the same folders: the data directory survives.
    void restart() {
        start();
        loadEmptyScene();
    }
    void loadEmptyScene() {
        Quillon::registerFrameworkComponents(rt());
        std::string error;
        ASSERT_TRUE(rt().loadSceneNow("Empty", error)) << error;
        logs.clear();
    }
    engine::Object& object(const std::string& name) { return rt().activeScene()->createObject(name); }

    // Lines at the level that contain the text.
    int count(engine::log::Level level, const std::string& text) const {
        return static_cast<int>(std::count_if(logs.begin(), logs.end(), [&](const LogLine& l) {
            return l.level == level && l.text.find(text) != std::string::npos;
        }));
    }
    std::vector<std::string> lines(engine::log::Level level) const {
        std::vector<std::string> out;
        for (const auto& l : logs)
            if (l.level == level) out.push_back(l.text);
        return out;
    }

    std::vector<LogLine> logs;

private:
    int listener_ = 0;
};

}  // namespace fwtest
