// Installs the advertising subsystem into a runtime: ReklamManager becomes the
// ad manager that core::GameInfo creates on first use and the instance the
// start-up rule touches, and the connectivity monitor (InternetManager) and its
// no-connection popup (InternetPopUp) are registered for scene files. Call it
// before anything uses GameInfo.
//
//   ads::registerAdsComponents(runtime);
#pragma once

namespace engine {
class Runtime;
}

namespace ads {

void registerAdsComponents(engine::Runtime& runtime);

}  // namespace ads
