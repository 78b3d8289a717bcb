// A runtime on the test backend with a scratch folder for resources and data,
// and a behaviour that records every lifecycle call into a shared journal.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/runtime.h"

namespace enginetest {

// Being inline with a local static, this is one list for the whole test program. It outlives
// single tests, so SetUp clears it.
inline std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}

// Entries read label, dot, event, so a test with several recorders can check the order across
// objects.
class Recorder : public engine::Behaviour {
public:
    std::string label = "r";
    int updates = 0;
    // Lets scene data set the label, which happens before awake and so shows in the first entry.
    void visitFields(engine::FieldVisitor& v) override { v.field("label", label); }
    void awake() override { journal().push_back(label + ".awake"); }
    void onEnable() override { journal().push_back(label + ".enable"); }
    void start() override { journal().push_back(label + ".start"); }
    void update() override {
        ++updates;
        journal().push_back(label + ".update");
    }
    void lateUpdate() override { journal().push_back(label + ".late"); }
    void onApplicationPause(bool p) override { journal().push_back(label + (p ? ".pause" : ".resume")); }
    void onDisable() override { journal().push_back(label + ".disable"); }
    void onDestroy() override { journal().push_back(label + ".destroy"); }
};

class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal().clear();
        engine::log::setConsoleEnabled(false);
        dir_ = std::filesystem::temp_directory_path() /
               ("sc_engine_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "res/scenes");
        start();
    }
    void TearDown() override {
        rt_.reset();
        std::filesystem::remove_all(dir_);
        engine::log::setConsoleEnabled(true);
    }
    // (Re)starts the runtime on the same folders, like a new process.
    void start() {
        rt_.reset();
        std::string error;
        auto backend = platform::makeBackend("test", {1080, 1920, "test"}, error);
        ASSERT_TRUE(backend) << error;
        engine::RuntimeOptions o;
        o.resourceRoots = {dir_ / "res"};
        if (withShippedResources) o.resourceRoots.insert(o.resourceRoots.end(), {SC_CONTENT_DIR, SC_RESOURCES_DIR});
        o.dataDir = dir_ / "data";
        o.fixedStep = true;
        o.seed = 7;
        rt_ = std::make_unique<engine::Runtime>(std::move(backend), platform::makeStandInDeviceServices(), o);
        rt_->registry().add<Recorder>("Recorder");
    }
    void writeResource(const std::string& relative, const std::string& text) {
        auto p = dir_ / "res" / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt_->frame();
    }
    engine::Runtime& rt() { return *rt_; }
    // Set before SetUp: the shipped resources and generated content come after
    // the scratch folder, as in the app, so a test loads the real scenes.
    bool withShippedResources = false;
    std::filesystem::path dir_;
    std::unique_ptr<engine::Runtime> rt_;
};

}  // namespace enginetest
