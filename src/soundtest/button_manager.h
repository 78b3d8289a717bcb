// ButtonManager: the buttons of the play screen's bar. Back() (bound to the
// back button) destroys the animators on its own object, releases the
// resources nobody uses any more and loads the character list "MainMod".
#pragma once
#include "engine/behaviour.h"

namespace soundtest {

class ButtonManager : public engine::Behaviour {
public:
    static constexpr const char* kListScene = "MainMod";

    void Back();
};

}  // namespace soundtest
