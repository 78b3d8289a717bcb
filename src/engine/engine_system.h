// EngineSystem: an engine module that takes part in every frame (the event
// system, animation, audio, the UI canvas). The Runtime calls the hooks in
// this order each frame:
//   beginFrame   after input is read, before behaviours update (pointer events)
//   afterUpdate  after update() and the routines, before lateUpdate() (animation)
//   render       while the frame is drawn
//   endFrame     after the frame is shown
#pragma once

namespace platform {
class RenderDevice;
}

namespace engine {

class Runtime;
class Scene;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void beginFrame(Runtime&) {}
    virtual void afterUpdate(Runtime&) {}
    virtual void render(Runtime&, platform::RenderDevice&) {}
    virtual void endFrame(Runtime&) {}
    // The scene is about to be torn down (its objects still exist).
    virtual void sceneUnloading(Runtime&, Scene&) {}
};

}  // namespace engine
