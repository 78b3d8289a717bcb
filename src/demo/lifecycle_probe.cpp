/*
 * Logs each lifecycle hook under the probe's label, so that a test can read their order from the
 * log. Its optional effects are spread over the hooks: awake keeps the object and sets the
 * background, start launches the timed routine, and update counts frames and triggers the scene
 * load.
 */
#include "demo/lifecycle_probe.h"

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/runtime.h"

namespace engine {

void LifecycleProbe::visitFields(FieldVisitor& v) {
    v.field("label", label);
    v.field("loadScene", loadScene);
    v.field("afterFrames", afterFrames);
    v.field("keepAcrossScenes", keepAcrossScenes);
    v.field("setBackground", setBackground);
    v.field("background", background);
    v.field("waitSeconds", waitSeconds);
}

void LifecycleProbe::describe(nlohmann::json& out) const { out["updates"] = updates_; }

void LifecycleProbe::awake() {
    log::info("probe {}: awake", label);
    if (keepAcrossScenes) Runtime::current().dontDestroyOnLoad(object());
    if (setBackground) Runtime::current().clearColor = background;
}

void LifecycleProbe::onEnable() { log::info("probe {}: enable", label); }

void LifecycleProbe::start() {
    log::info("probe {}: start", label);
    if (waitSeconds > 0) startRoutine(waitThenLog());
}

void LifecycleProbe::update() {
    ++updates_;
    // Equality makes the load happen once, in update number afterFrames. The counter is raised
    // first, so it is at least 1 here and an afterFrames of 0 does not load anything.
    if (!loadScene.empty() && updates_ == afterFrames) {
        log::info("probe {}: loading {}", label, loadScene);
        Runtime::current().loadScene(loadScene);
    }
}

void LifecycleProbe::onApplicationPause(bool paused) { log::info("probe {}: {}", label, paused ? "pause" : "resume"); }

void LifecycleProbe::onDisable() { log::info("probe {}: disable", label); }

void LifecycleProbe::onDestroy() { log::info("probe {}: destroy", label); }

Routine LifecycleProbe::waitThenLog() {
    // The rest of the routine resumes after the wait, so the frame number logged is that of the
    // resumption.
    co_await WaitForSeconds{waitSeconds};
    log::info("probe {}: waited {} s at frame {}", label, waitSeconds, Runtime::current().time().frameCount);
}

}  // namespace engine
