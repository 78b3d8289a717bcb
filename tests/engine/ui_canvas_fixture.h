// UI test fixture: a runtime on the test backend whose render device records
// every draw call, with the engine modules installed and a scratch resource
// folder, plus helpers to build canvases and read back what was drawn.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine_modules.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "platform/devices/render_device.h"

namespace uigfx {

// Keeps every draw call of the last frame, with the clip in force at the time.
class RecordingDevice : public platform::RenderDevice {
public:
    struct Call {
        platform::TextureId texture;
        std::vector<platform::Vertex> vertices;  // in index order: three per triangle
        std::optional<platform::IntRect> clip;
    };
    std::vector<Call> calls;
    std::map<platform::TextureId, platform::Image> textures;

    platform::TextureId createTexture(const platform::Image& image) override {
        textures[next_] = image;
        return next_++;
    }
    void updateTexture(platform::TextureId id, const platform::Image& image) override { textures[id] = image; }
    void destroyTexture(platform::TextureId id) override { textures.erase(id); }
    void beginFrame(std::uint8_t, std::uint8_t, std::uint8_t) override {
        calls.clear();
        clip_.reset();
    }
    void setClip(const std::optional<platform::IntRect>& clip) override { clip_ = clip; }
    void drawGeometry(platform::TextureId texture, const platform::Vertex* v, int n, const int* idx, int m) override {
        Call c{texture, {}, clip_};
        if (idx)
            for (int i = 0; i < m; ++i) {
                EXPECT_GE(idx[i], 0);
                EXPECT_LT(idx[i], n);
                if (idx[i] >= 0 && idx[i] < n) c.vertices.push_back(v[idx[i]]);
            }
        else c.vertices.assign(v, v + n);
        triangles_ += c.vertices.size() / 3;
        calls.push_back(std::move(c));
    }
    bool readPixels(platform::Image&) override { return false; }
    void endFrame() override {}
    std::uint64_t trianglesDrawn() const override { return triangles_; }

    // Every drawn vertex of the frame, in drawing order.
    std::vector<platform::Vertex> allVertices() const {
        std::vector<platform::Vertex> all;
        for (auto& c : calls) all.insert(all.end(), c.vertices.begin(), c.vertices.end());
        return all;
    }

private:
    std::optional<platform::IntRect> clip_;
    platform::TextureId next_ = 1;
    std::uint64_t triangles_ = 0;
};

class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::log::setConsoleEnabled(false);
        dir_ = std::filesystem::temp_directory_path() /
               ("sc_ui_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "res/scenes");
        start(1080, 1920);
    }
    void TearDown() override {
        rt_.reset();
        std::filesystem::remove_all(dir_);
        engine::log::setConsoleEnabled(true);
    }
    // A fresh runtime with a screen of this size and an empty scene loaded.
    void start(int width, int height) {
        rt_.reset();
        std::string error;
        auto backend = platform::makeBackend("test", {width, height, "test"}, error);
        ASSERT_TRUE(backend) << error;
        auto device = std::make_unique<RecordingDevice>();
        device_ = device.get();
        backend->render = std::move(device);
        engine::RuntimeOptions o;
        o.resourceRoots = {dir_ / "res"};
        o.fixedStep = true;
        o.seed = 3;
        rt_ = std::make_unique<engine::Runtime>(std::move(backend), platform::makeStandInDeviceServices(), o);
        engine::installEngineModules(*rt_);
        writeResource("scenes/Empty.json", R"({"objects": []})");
        ASSERT_TRUE(rt_->loadSceneNow("Empty", error)) << error;
    }
    void writeResource(const std::string& relative, const std::string& text) {
        auto p = dir_ / "res" / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    // Loads a scene given as the JSON list of its objects.
    void loadObjects(const std::string& objectsJson) {
        writeResource("scenes/Test.json", "{\"objects\": " + objectsJson + "}");
        std::string error;
        ASSERT_TRUE(rt_->loadSceneNow("Test", error)) << error;
    }
    // A top-level canvas object in the active scene.
    engine::Object& makeCanvas(const std::string& name = "Canvas", int sortOrder = 0) {
        engine::Object& o = rt_->activeScene()->createObject(name);
        o.addComponent<engine::Canvas>()->sortOrder = sortOrder;
        return o;
    }
    // A child anchored at its parent's top-left corner, x right and y down from there.
    static engine::Object& topLeftChild(engine::Object& parent, const std::string& name, float x, float y, float w,
                                        float h) {
        engine::Object& o = parent.createChild(name);
        o.rect().anchorMin = o.rect().anchorMax = {0, 1};
        o.rect().pivot = {0, 1};
        o.rect().anchoredPosition = {x, -y};
        o.rect().sizeDelta = {w, h};
        return o;
    }
    void frame() { rt_->frame(); }
    engine::Runtime& rt() { return *rt_; }
    RecordingDevice& device() { return *device_; }

    std::filesystem::path dir_;
    std::unique_ptr<engine::Runtime> rt_;
    RecordingDevice* device_ = nullptr;
};

}  // namespace uigfx
