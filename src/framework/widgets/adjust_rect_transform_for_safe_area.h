// AdjustRectTransformForSafeArea: insets an element's top and bottom edges so
// that it stays inside the device's safe area (notches, rounded corners,
// system bars). The base of every Screen.
//
//   { "type": "framework.AdjustRectTransformForSafeArea", "adjustForSafeArea": true }
//
// It adjusts once when it starts. With adjustForBannerAd it adjusts again
// when the framework's ad manager reports that it has initialised (if it has
// not yet), since a banner may then take part of the screen. Only the
// vertical offsets change; the horizontal ones keep their values.
#pragma once
#include "framework/animation/ui_base_behaviour.h"
#include "platform/support/listener_list.h"

namespace Quillon {

class AdjustRectTransformForSafeArea : public UIBaseBehaviour {
public:
    bool adjustForSafeArea = false;
    bool adjustForBannerAd = false;

    // Sets the top-edge and bottom-edge offsets from the safe area (or the
    // whole screen, for the banner-only form), in canvas units.
    void Adjust();

    void visitFields(engine::FieldVisitor& v) override;
    void start() override;

private:
    platform::Subscription adsInitialized_;
};

}  // namespace Quillon
