// Installs the advertising subsystem into a runtime: ReklamManager becomes the
// ad manager that core::GameInfo creates on first use and the instance the
// start-up rule touches; the connectivity monitor (InternetManager) with its
// no-connection popup (InternetPopUp) and the scene behaviours of the ad pacing
// (ForAppOpenAd, OdulGoster, OdulIslemler) are registered for scene files.
// Call it before anything uses GameInfo.
//
//   ads::registerAdsComponents(runtime);
#pragma once

namespace engine {
class Runtime;
}

namespace ads {

void registerAdsComponents(engine::Runtime& runtime);

}  // namespace ads
