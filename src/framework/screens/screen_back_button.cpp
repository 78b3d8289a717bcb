/*
 * Sends clicks to ScreenManager::Back() and fades its own canvas group as the home screen comes or
 * goes. start() makes both subscriptions.
 */
#include "framework/screens/screen_back_button.h"

#include "engine/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "framework/animation/ui_animation.h"
#include "framework/screens/screen_manager.h"

namespace Quillon {

void ScreenBackButton::start() {
    if (auto* button = object().getComponent<engine::Button>())
        click_ = button->onClick.subscribe([] {
            if (ScreenManager* screens = ScreenManager::Instance()) screens->Back();
        });
    // The first screen shown replaces none and so sends no switch notification; the arrow has to
    // be made transparent here.
    CG().alpha = 0;
    if (ScreenManager* screens = ScreenManager::Instance())
        switching_ = screens->OnSwitchingScreens.subscribe(
            [this](const std::string& fromId, const std::string& toId) { OnSwitchingScreens(fromId, toId); });
}

void ScreenBackButton::OnSwitchingScreens(const std::string& fromId, const std::string& toId) {
    ScreenManager* screens = ScreenManager::Instance();
    if (!screens) return;
    const std::string& home = screens->HomeScreenId();
    // With home "main", going from "main" to "game" fades 0 to 1 and returning fades 1 to 0; a
    // switch between two other screens changes nothing.
    if (toId == home) Fade(1, 0);
    else if (fromId == home) Fade(0, 1);
}

void ScreenBackButton::Fade(float from, float to) {
    UIAnimation* fade = UIAnimation::Alpha(CG(), from, to, fadeDuration);
    fade->style = UIAnimation::Style::EaseOut;
    fade->Play();
}

}  // namespace Quillon
