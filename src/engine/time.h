// Time: the frame clock. The Runtime advances it once per frame; behaviours
// read it through Runtime::current().time().
#pragma once

namespace engine {

struct Time {
    float deltaTime = 0;          // scaled seconds of the last frame
    float unscaledDeltaTime = 0;  // real seconds of the last frame
    double time = 0;              // scaled seconds since start
    double unscaledTime = 0;      // real seconds since start
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;  // the fixed (physics) time step
    long frameCount = 0;
    int targetFrameRate = -1;  // -1: the platform's default (60)
    int vSyncCount = 0;

    // The frame time a --fixed-step run advances by: 1 / target frame rate.
    double fixedStepSeconds() const { return 1.0 / (targetFrameRate > 0 ? targetFrameRate : 60); }
};

}  // namespace engine
