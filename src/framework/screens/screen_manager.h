// ScreenManager: shows the coloring book's screens one at a time and keeps a
// back stack of the screen ids to return to. Showing a screen pushes the one
// it replaces; Back() returns to the top of the stack with the back-direction
// transitions; Home() returns to the home screen and forgets the stack.
// Back() and Home() also reset the colouring ad-pacing fields of GameInfo.
//
//   Quillon::ScreenManager::Instance()->Show("game");
//   auto sub = manager->OnSwitchingScreens.subscribe([](const std::string& from, const std::string& to) { ... });
//
//   { "type": "framework.ScreenManager", "homeScreenId": "main",
//     "screens": [ {"ref": "Canvas/Main"}, {"ref": "Canvas/Game"} ],
//     "MyWorksListContainer": {"ref": "Canvas/Main/MyWorks/Content"},
//     "MyWorksButton": {"ref": "Canvas/Main/MyWorksButton"} }
//
// Buttons bind "Show" and "BackTo" with the screen id as the call's
// "argument", and "Back" and "Home" without one.
//
// When it starts, every screen is initialised and hidden at once, then the
// home screen is shown at once. The device back key closes the top popup
// (PopupManager), else on the home screen leaves the coloring book for the
// opening scene "YeniAcilisEkran", else goes back one screen (OnBackKey).
// The manager is its scene's back-key owner (engine/back_key_owner.h).
#pragma once
#include <string>
#include <vector>

#include "engine/back_key_owner.h"
#include "engine/fields.h"
#include "engine/handle.h"
#include "framework/screens/screen.h"
#include "framework/singleton/singleton_component.h"
#include "platform/support/listener_list.h"

namespace Quillon {

class ScreenManager : public SingletonComponent<ScreenManager>, public engine::BackKeyOwner {
public:
    static constexpr const char* kOpeningScene = "YeniAcilisEkran";

    engine::Ref<engine::Object> MyWorksListContainer;  // entries of the my-works list
    engine::Ref<engine::Object> MyWorksButton;         // shown while that list has an active entry
    std::string homeScreenId = "main";
    std::vector<engine::ComponentRef<Screen>> screens;
    engine::Ref<Screen> currentScreen;

    // (from id, to id) when one screen replaces another.
    platform::ListenerList<const std::string&, const std::string&> OnSwitchingScreens;
    // (id) after a screen was shown.
    platform::ListenerList<const std::string&> OnShowingScreen;

    const std::string& HomeScreenId() const { return homeScreenId; }
    // The ids to go back to, last = top. Only switching screens changes it:
    // a forward switch pushes, Back pops, BackTo shortens, Home empties.
    const std::vector<std::string>& backStack() const { return backStack_; }
    // The current screen's id, or "" when there is none.
    std::string CurrentScreenId() const;

    // Switches forward to the screen; nothing when it is already current.
    void Show(const std::string& screenId);
    void Back();
    // Drops ids from the top of the back stack down to screenId, then goes
    // back to it; home when screenId is not on the stack.
    void BackTo(const std::string& screenId);
    void Home();

    // What the device back key does here.
    void OnBackKey();
    // The engine calls this in a frame in which the key was released.
    void onBackKey() override { OnBackKey(); }

    void visitFields(engine::FieldVisitor& v) override;
    void start() override;

private:
    void Show(const std::string& screenId, bool back, bool immediate);
    void ResetAdPacing();
    void RefreshMyWorksButton();
    Screen* FindScreen(const std::string& screenId) const;

    std::vector<std::string> backStack_;
};

}  // namespace Quillon
