// AdSettings: the ad ids of the build, kept in the resource "Data/AdSettings":
// a JSON object with the application id ("appId"), one ad unit id per format
// ("bannerUnitId", "interstitialUnitId", "rewardedUnitId", "appOpenUnitId")
// and "testDeviceIds", an array of two 32-character upper-case hex texts.
//
//   std::string error;
//   auto s = ads::parseAdSettings(text, error);
//   if (s) ads.loadInterstitial(s->interstitialUnitId, request, done);
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace ads {

struct AdSettings {
    std::string appId;
    std::string bannerUnitId;
    std::string interstitialUnitId;
    std::string rewardedUnitId;
    std::string appOpenUnitId;
    std::array<std::string, 2> testDeviceIds;
};

inline constexpr const char* kAdSettingsResource = "Data/AdSettings";

// nullopt with `error` set when the text is not such an object. Never throws.
std::optional<AdSettings> parseAdSettings(std::string_view json, std::string& error);

}  // namespace ads
