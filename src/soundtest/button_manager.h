// ButtonManager: buttons of the main screens' bars. Back() (bound to the play
// screen's back button) destroys the animators on its own object, releases
// the resources nobody uses any more and loads the character list "MainMod".
// RateUs() marks the app rated (stored at once; with or without a
// connection) and opens this app's store page. OurGames() opens the maker's
// developer page.
#pragma once
#include "engine/behaviour.h"

namespace soundtest {

class ButtonManager : public engine::Behaviour {
public:
    static constexpr const char* kListScene = "MainMod";

    void Back();
    void RateUs();
    void OurGames();
};

}  // namespace soundtest
