// ButtonSound: plays a sound of the sound manager when the button on the same
// object is clicked (nothing when there is no sound manager).
//
//   { "type": "Button" },
//   { "type": "framework.ButtonSound", "soundId": "button-click" }
#pragma once
#include <string>

#include "engine/behaviour.h"
#include "platform/support/listener_list.h"

namespace Quillon {

class ButtonSound : public engine::Behaviour {
public:
    std::string soundId;

    void visitFields(engine::FieldVisitor& v) override;
    void awake() override;
    void onDestroy() override;

private:
    platform::Subscription click_;
};

}  // namespace Quillon
