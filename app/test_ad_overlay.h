// TestAdOverlay: what the simulated ad network shows, as engine UI objects in
// the kept-across-scenes root, on a canvas drawn above every other: the banner
// as a strip at the bottom of the screen, a full-screen ad as an overlay whose
// body reports a click when tapped and whose close button ("TestAdClose")
// closes it. A rewarded ad shows its countdown and offers the close button
// only once its reward is granted. It also adds the "testAds" dump section
// (ads ready per format, what is showing, the banner's state).
//
//   rt.addSystem(std::make_unique<app::TestAdOverlay>(rt, simulatedAds));
#pragma once
#include "engine/engine_system.h"
#include "engine/handle.h"

namespace platform {
class SimulatedAdService;
}

namespace engine {
class Object;
}  // namespace engine

namespace app {

class TestAdOverlay : public engine::EngineSystem {
public:
    // ads must outlive the runtime's systems (it belongs to the runtime's services).
    TestAdOverlay(engine::Runtime& runtime, platform::SimulatedAdService& ads);

    void afterUpdate(engine::Runtime& runtime) override;

private:
    void build(engine::Runtime& runtime);

    platform::SimulatedAdService& ads_;
    engine::Ref<engine::Object> root_, banner_, fullScreen_, label_, close_;
};

}  // namespace app
