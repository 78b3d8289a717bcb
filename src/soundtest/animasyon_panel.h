// AnimasyonPanel: a panel whose image takes a new random colour (opacity
// 0.45) when it starts and then every 64 frames. It counts frames, not
// time: 3.2 seconds at the app's 20 frames per second.
//
// Scene fields: counter (0).
#pragma once
#include "engine/behaviour.h"

namespace soundtest {

class AnimasyonPanel : public engine::Behaviour {
public:
    static constexpr int kPeriodFrames = 64;
    static constexpr float kAlpha = 0.45f;

    int counter = 0;

    void visitFields(engine::FieldVisitor& v) override { v.field("counter", counter); }
    void start() override { recolour(); }
    void update() override;

private:
    void recolour();
};

}  // namespace soundtest
