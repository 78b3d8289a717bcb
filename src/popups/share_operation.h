// ShareOperation: the share button's behaviour. A tap starts one screenshot
// share and hides the button (one share per appearance of its screen); a tap
// while a share is in progress (GameInfo::ShareMetotBaslatildi()) does
// nothing. Once the screenshot is back as a picture the share sheet opens.
//
//   { "name": "ShareButton", "components": [{"type": "Image", "texture": "UI/Icons/Share"},
//     {"type": "ShareOperation"},
//     {"type": "Button", "onClick": [{"ref": "Canvas/ShareButton", "component": "ShareOperation",
//                                     "method": "ButtonClick"}]}]}
//
// A screenshot that cannot be loaded back shows no sheet; the flag stays set
// until the screen is left (core::SceneChangeFlags clears it).
#pragma once
#include <memory>

#include "engine/behaviour.h"
#include "popups/sendo_share/screenshot_manager.h"

namespace popups {

class ShareOperation : public engine::Behaviour {
public:
    void ButtonClick();
    void TakeScreenshot();
    void ScreenshotCaptured(std::shared_ptr<SendoShare::Sprite> sprite);
};

}  // namespace popups
