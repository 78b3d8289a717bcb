// ScreenBackButton: the on-screen back arrow of the coloring book. A click
// goes back one screen; the arrow fades out when the home screen comes and
// fades in when it goes. Put it next to the Button it listens to.
//
//   { "type": "framework.ScreenBackButton", "fadeDuration": 0.5 }
//
// It starts transparent (the book starts on its home screen).
#pragma once
#include <string>

#include "framework/animation/ui_base_behaviour.h"
#include "platform/support/listener_list.h"

namespace Quillon {

class ScreenBackButton : public UIBaseBehaviour {
public:
    float fadeDuration = 0.5f;

    void visitFields(engine::FieldVisitor& v) override { v.field("fadeDuration", fadeDuration); }
    void start() override;

private:
    void OnSwitchingScreens(const std::string& fromId, const std::string& toId);
    void Fade(float from, float to);

    platform::Subscription click_;
    platform::Subscription switching_;
};

}  // namespace Quillon
