// SendoShare::Manager: the static front of screenshot sharing that buttons
// call: capture the screen and get it back as a picture, then share it.
//
//   SendoShare::Manager::CaptureScreenshot([](std::shared_ptr<SendoShare::Sprite> s) {
//       if (s) SendoShare::Manager::SharePicture();
//   });
#pragma once
#include <string>

#include "popups/sendo_share/screenshot_manager.h"

namespace SendoShare {

class Manager {
public:
    Manager() = delete;

    // Captures the screen, then loads the capture back (after the screenshot
    // manager's wait) and hands it to spriteLoaded (nullptr on failure).
    static void CaptureScreenshot(SpriteLoaded spriteLoaded);
    // Shares the screenshot file through the share manager.
    static void SharePicture();
    // Obtains the share manager and does nothing else.
    static void ShareText(const std::string& text);
};

}  // namespace SendoShare
