/*
 * Switches between sub-screens by index: currentSubScreen_ is -1 until the first is shown and then
 * holds a position in subScreens. Both the initial display and a switch by id end in the
 * ShowSubScreen that takes a SubScreen, which hides the old one, shows the new one and moves the
 * button highlight. Showing and hiding the main screen itself is passed on to the current
 * sub-screen.
 */
#include "coloring/screens/main_screen.h"

#include "engine/object.h"

namespace coloring {

void MainScreen::SubScreen::visitFields(engine::FieldVisitor& v) {
    v.field("screen", screen);
    v.field("navButton", navButton);
}

void MainScreen::visitFields(engine::FieldVisitor& v) {
    Screen::visitFields(v);
    v.records("subScreens", subScreens);
}

void MainScreen::Initialize() {
    Screen::Initialize();
    for (SubScreen& sub : subScreens) {
        Quillon::Screen* screen = sub.screen.get();
        if (!screen) continue;
        screen->Initialize();
        screen->object().setActive(true);
        // Each starts hidden without animation, so only the first one, shown below, is visible.
        screen->Hide(false, true);
    }
    if (!subScreens.empty()) ShowSubScreen(subScreens.front(), true);
}

// Compares addresses, not contents, so a copy of a SubScreen gives -1 and ShowSubScreen ignores
// it.
int MainScreen::indexOf(const SubScreen& subScreen) const {
    for (std::size_t i = 0; i < subScreens.size(); ++i)
        if (&subScreens[i] == &subScreen) return static_cast<int>(i);
    return -1;
}

const MainScreen::SubScreen* MainScreen::CurrentSubScreen() const {
    if (currentSubScreen_ < 0 || currentSubScreen_ >= static_cast<int>(subScreens.size())) return nullptr;
    return &subScreens[static_cast<std::size_t>(currentSubScreen_)];
}

void MainScreen::ShowSubScreen(const SubScreen& subScreen, bool immediate) {
    const int target = indexOf(subScreen);
    if (target < 0) return;
    bool back = true;
    if (const SubScreen* current = CurrentSubScreen()) {
        // Going from tab 1 to tab 0 is back, from 0 to 1 is not; both screens get the same
        // direction.
        back = currentSubScreen_ > target;
        if (Quillon::Screen* screen = current->screen.get()) screen->Hide(back, immediate);
        if (MainScreenSubNavButton* button = current->navButton.get()) button->SetSelected(false);
    }
    if (Quillon::Screen* screen = subScreen.screen.get()) screen->Show(back, immediate);
    if (MainScreenSubNavButton* button = subScreen.navButton.get()) button->SetSelected(true);
    currentSubScreen_ = target;
}

const MainScreen::SubScreen* MainScreen::GetSubScreen(const std::string& screenId) const {
    for (const SubScreen& sub : subScreens)
        if (const Quillon::Screen* screen = sub.screen.get(); screen && screen->Id() == screenId) return &sub;
    return nullptr;
}

void MainScreen::ShowSubScreen(const std::string& subScreenId) {
    const SubScreen* sub = GetSubScreen(subScreenId);
    // Without the second test, a tap on the current tab would hide and show the same screen again.
    if (sub && sub != CurrentSubScreen()) ShowSubScreen(*sub, false);
}

void MainScreen::OnShowing() {
    if (const SubScreen* current = CurrentSubScreen())
        if (Quillon::Screen* screen = current->screen.get()) screen->OnShowing();
}

void MainScreen::OnHiding() {
    if (const SubScreen* current = CurrentSubScreen())
        if (Quillon::Screen* screen = current->screen.get()) screen->OnHiding();
}

}  // namespace coloring
