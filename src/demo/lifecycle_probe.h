// LifecycleProbe: a diagnostic behaviour for demo scenes and end-to-end
// tests. It logs "probe LABEL: HOOK" for each lifecycle call, counts its
// updates (shown in the dump), and can load another scene after some frames,
// keep its object across scene loads and set the colour behind everything.
#pragma once
#include "engine/behaviour.h"
#include "engine/math.h"

namespace engine {

class LifecycleProbe : public Behaviour {
public:
    std::string label = "probe";
    std::string loadScene;  // scene to load after `afterFrames` updates ("" = none)
    int afterFrames = 0;
    bool keepAcrossScenes = false;
    bool setBackground = false;
    Color background = Color::black();
    float waitSeconds = 0;  // > 0: a routine logs once this much scaled time has passed

    void visitFields(FieldVisitor& v) override;
    void describe(nlohmann::json& out) const override;

    void awake() override;
    void onEnable() override;
    void start() override;
    void update() override;
    void onApplicationPause(bool paused) override;
    void onDisable() override;
    void onDestroy() override;

    int updates() const { return updates_; }

private:
    Routine waitThenLog();
    int updates_ = 0;
};

}  // namespace engine
