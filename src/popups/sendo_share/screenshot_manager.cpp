/*
 * Captures the screen to a file and reads it back after a fixed wait. CaptureScreenshot and
 * loadRoutine meet in capture_ and captureError_: the engine's answer writes them, and the routine
 * reads them when the wait ends. CaptureScreenshot has to be called first, because a load with no
 * capture asked for goes straight to the file on disk.
 */
#include "popups/sendo_share/screenshot_manager.h"

#include "engine/assets.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/runtime.h"

namespace SendoShare {
namespace {

// A handle instead of a pointer: once the scene object is destroyed it reads empty, and Instance()
// makes a new one.
engine::Ref<ScreenshotManager>& instance() {
    static engine::Ref<ScreenshotManager> ref;
    return ref;
}

}  // namespace

ScreenshotManager* ScreenshotManager::Instance() {
    if (auto* existing = instance().get()) return existing;
    engine::Runtime* rt = engine::Runtime::currentOrNull();
    if (!rt) return nullptr;
    engine::Object& host = rt->createObject(kObjectName);
    auto* manager = host.addComponent<ScreenshotManager>();
    instance() = manager->ref<ScreenshotManager>();
    return manager;
}

std::string ScreenshotManager::GetFullPath() const {
    const auto& dir = engine::Runtime::current().dataDir();
    // Without a data folder the path would point at the file system's root.
    if (dir.empty()) return {};
    return dir.string() + "/" + kFileName;
}

void ScreenshotManager::CaptureScreenshot() {
    const std::string path = GetFullPath();
    // Raised before the path test, so that a late answer to an earlier capture can't overwrite a
    // failure set below. If rounds 1 and 2 overlap, the answer for round 1 finds captureRound_ at
    // 2 and is dropped.
    const unsigned round = ++captureRound_;
    if (path.empty()) {
        engine::log::error("Screenshot not taken: there is no data folder");
        capture_ = Capture::Failed;
        captureError_ = "there is no data folder";
        return;
    }
    capture_ = Capture::Pending;
    engine::Ref<ScreenshotManager> self = ref<ScreenshotManager>();
    engine::Runtime::current().captureScreenshot(path, [self, round](bool ok, const std::string& error) {
        ScreenshotManager* manager = self.get();
        if (!manager || manager->captureRound_ != round) return;
        manager->capture_ = ok ? Capture::Written : Capture::Failed;
        manager->captureError_ = error;
    });
}

void ScreenshotManager::LoadScreenshot(SpriteLoaded spriteLoaded, TextureLoaded textureLoaded) {
    startRoutine(loadRoutine(std::move(spriteLoaded), std::move(textureLoaded)));
}

// Both callbacks are taken by value, so they live in the coroutine's own frame across the wait;
// references could dangle by then.
engine::Routine ScreenshotManager::loadRoutine(SpriteLoaded spriteLoaded, TextureLoaded textureLoaded) {
    const std::string path = GetFullPath();
    co_await engine::WaitForSeconds{kLoadDelaySeconds};

    engine::log::info("EKRAN GORUNTUSU PAYLAS 2-1 - DABDAA");
    const std::string url = "file://" + path;
    engine::log::info("EKRAN GORUNTUSU PAYLAS 2-2 - DABDAA");
    std::string error;
    std::shared_ptr<engine::Texture> texture;
    if (path.empty()) error = "there is no data folder (" + url + ")";
    else if (capture_ == Capture::Failed) error = captureError_;
    else if (capture_ == Capture::Pending) error = "the screenshot was not written in time";
    else texture = engine::Runtime::current().loadImageFile(path, error);

    if (!texture) {
        engine::log::error("Error loading screenshot {}", error);
        if (spriteLoaded) spriteLoaded(nullptr);
        if (textureLoaded) textureLoaded(nullptr);
        co_return;
    }
    // The texture callback runs before the sprite one, and both get the same texture. An image of
    // 800 by 600 gives the rect {0, 0, 800, 600}.
    if (textureLoaded) textureLoaded(texture);
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = texture;
    sprite->rect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    if (spriteLoaded) spriteLoaded(std::move(sprite));
}

}  // namespace SendoShare
