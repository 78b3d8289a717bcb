// MobileAdsSettings: the framework ad manager's settings, read once from the
// JSON resource "MobileAdsSettings" (the class defaults when it is missing):
//
//   { "adsEnabled": false,
//     "consentSetting": "RequireOnlyInEEA",          // or 0, 1, 2
//     "configServiceHost": "https://adservice.google.com",
//     "androidSettings": { "bannerNetworkId": "AdMob", "interstitialNetworkId": "None",
//                          "rewardNetworkId": "AdMob" },
//     "iosSettings": { ... } }
//
//   const auto* settings = Quillon::MobileAdsSettings::Instance();
//   if (settings->CurrentPlatformSettings().rewardNetworkId != "None") ...
//
// A member that is missing keeps its default; a resource that is not valid
// (a member of the wrong type, an unknown consent setting) is logged and the
// defaults stand in for all of it.
#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "framework/singleton/singleton_settings_asset.h"

namespace Quillon {

enum class ConsentSetting { NotRequired = 0, RequireOnlyInEEA = 1, RequireAll = 2 };

// The ad network of each format: "None" (the format is off) or "AdMob".
struct PlatformSettings {
    std::string bannerNetworkId;
    std::string interstitialNetworkId;
    std::string rewardNetworkId;
};

class MobileAdsSettings : public SingletonSettingsAsset<MobileAdsSettings> {
public:
    bool adsEnabled = false;
    ConsentSetting consentSetting = ConsentSetting::NotRequired;
    PlatformSettings androidSettings;
    PlatformSettings iosSettings;  // kept for another platform; never read here
    // Scheme and host of the ad network's configuration service, which the
    // consent check asks where the device is. Empty: no check host is
    // configured and the check fails without sending anything.
    std::string configServiceHost;

    // The settings of the device the app runs on.
    const PlatformSettings& CurrentPlatformSettings() const { return androidSettings; }

    void fromJson(const nlohmann::json& j);

    // Reads the resource again from the current runtime's resources (tests
    // that change it between cases). Earlier Instance() pointers go stale.
    static void Reload();
};

}  // namespace Quillon
