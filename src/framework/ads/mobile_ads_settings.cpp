/*
 * Fills the settings object from parsed JSON. Consent and platform blocks go through helpers that
 * throw std::invalid_argument on a bad shape, while plain members rely on the JSON library's own
 * type errors. A missing member keeps what the field already holds.
 */
#include "framework/ads/mobile_ads_settings.h"

#include <array>
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <utility>
#include "engine/json_input.h"

namespace Quillon {
namespace {

// Entries stay in enum order, because a numeric setting is used as an index: 1 picks
// RequireOnlyInEEA.
constexpr std::array<std::pair<const char*, ConsentSetting>, 3> kConsentSettings = {{
    {"NotRequired", ConsentSetting::NotRequired},
    {"RequireOnlyInEEA", ConsentSetting::RequireOnlyInEEA},
    {"RequireAll", ConsentSetting::RequireAll},
}};

// By name or by number; anything else makes the whole resource invalid.
ConsentSetting readConsentSetting(const nlohmann::json& j) {
    if (j.is_number_integer()) {
        auto n = j.get<long long>();
        if (n >= 0 && n < static_cast<long long>(kConsentSettings.size())) return kConsentSettings[n].second;
    } else if (j.is_string()) {
        for (const auto& [name, value] : kConsentSettings)
            if (j.get<std::string>() == name) return value;
    }
    // Reached by 3, -1, an unlisted name, and also 1.0 or true, which do not count as integers.
    throw std::invalid_argument("unknown consentSetting " + engine::describeJson(j));
}

void readPlatformSettings(const nlohmann::json& j, PlatformSettings& out) {
    if (!j.is_object())
        throw std::invalid_argument("platform settings must be an object, got " + engine::describeJson(j));
    // A missing key returns the current value; a present one that is not a string, null included,
    // throws.
    out.bannerNetworkId = j.value("bannerNetworkId", out.bannerNetworkId);
    out.interstitialNetworkId = j.value("interstitialNetworkId", out.interstitialNetworkId);
    out.rewardNetworkId = j.value("rewardNetworkId", out.rewardNetworkId);
}

}  // namespace

// Fields are assigned as they are read, so a throw at a later member leaves earlier ones changed.
void MobileAdsSettings::fromJson(const nlohmann::json& j) {
    if (!j.is_object()) throw std::invalid_argument("the settings must be a JSON object");
    adsEnabled = j.value("adsEnabled", adsEnabled);
    if (j.contains("consentSetting")) consentSetting = readConsentSetting(j["consentSetting"]);
    if (j.contains("androidSettings")) readPlatformSettings(j["androidSettings"], androidSettings);
    if (j.contains("iosSettings")) readPlatformSettings(j["iosSettings"], iosSettings);
    configServiceHost = j.value("configServiceHost", configServiceHost);
}

void MobileAdsSettings::Reload() {
    const std::string& name = detail::typeName<MobileAdsSettings>();
    // The resource cache would hand back the text read the first time.
    if (auto* rt = engine::Runtime::currentOrNull()) rt->resources().unload(name);
    // Runs even without a runtime, when nothing was unloaded.
    GetInstance(name);
}

}  // namespace Quillon
