/*
 * Takes the share button from tap to share sheet, with GameInfo::ShareMetotBaslatildi() holding
 * off further taps meanwhile.
 */
#include "popups/share_operation.h"

#include "core/game_info.h"
#include "engine/object.h"
#include "popups/sendo_share/manager.h"

namespace popups {

using core::GameInfo;

void ShareOperation::ButtonClick() {
    if (GameInfo::ShareMetotBaslatildi()) return;
    // Set before the capture is requested, so a second tap stops at the check above.
    GameInfo::ShareMetotBaslatildi() = true;
    TakeScreenshot();
    object().setActive(false);
}

void ShareOperation::TakeScreenshot() {
    // The picture arrives after a wait; this button may be gone by then.
    engine::Ref<ShareOperation> self = ref<ShareOperation>();
    SendoShare::Manager::CaptureScreenshot([self](std::shared_ptr<SendoShare::Sprite> sprite) {
        // The Ref is looked up when the picture arrives; if the component is gone, no sheet opens.
        if (auto* operation = self.get()) operation->ScreenshotCaptured(std::move(sprite));
    });
}

void ShareOperation::ScreenshotCaptured(std::shared_ptr<SendoShare::Sprite> sprite) {
    if (!sprite) return;
    SendoShare::Manager::SharePicture();
    GameInfo::ShareMetotBaslatildi() = false;
}

}  // namespace popups
