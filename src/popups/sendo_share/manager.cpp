/*
 * Forwards the share buttons' calls to the screenshot manager and the share manager, keeping no
 * state of its own.
 */
#include "popups/sendo_share/manager.h"

#include "popups/sendo_share/sendo_share_manager.h"

namespace SendoShare {

void Manager::CaptureScreenshot(SpriteLoaded spriteLoaded) {
    ScreenshotManager* shots = ScreenshotManager::Instance();
    if (!shots) return;
    // Requested first, because the load that follows reads the file this capture writes.
    shots->CaptureScreenshot();
    shots->LoadScreenshot(std::move(spriteLoaded), nullptr);
}

void Manager::SharePicture() {
    ScreenshotManager* shots = ScreenshotManager::Instance();
    if (!shots) return;
    ShareManager::Instance().SharePicture(shots->GetFullPath());
}

void Manager::ShareText(const std::string& text) { ShareManager::Instance().ShareText(text); }

}  // namespace SendoShare
