// ColorChanger: gives targetImage a random opaque colour every changeInterval
// seconds of frame time (at most once a frame; about ten times a second with
// the default 0.1).
//
// Scene fields: targetImage, changeInterval (0.1), timer.
#pragma once
#include "engine/behaviour.h"
#include "engine/fields.h"
#include "engine/ui/image.h"

namespace soundtest {

class ColorChanger : public engine::Behaviour {
public:
    engine::ComponentRef<engine::Image> targetImage;
    float changeInterval = 0.1f;
    float timer = 0;

    void visitFields(engine::FieldVisitor& v) override;
    void start() override { timer = changeInterval; }
    void update() override;

    void ChangeImageColor();
};

}  // namespace soundtest
