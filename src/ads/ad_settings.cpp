/*
 * Turns the ad settings JSON into a filled AdSettings, or into nullopt with an error text about
 * the first check that failed. Values gather in a local that is returned only once every check has
 * passed, so a caller never gets a half-filled result. Keys it does not look up are ignored, and
 * the error text is left untouched on success.
 */
#include "ads/ad_settings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/json_input.h"

namespace ads {
namespace {

// Lower-case digits are refused: "A1" repeated 16 times passes, "a1" repeated 16 times does not.
bool isTestDeviceId(const std::string& id) {
    return id.size() == 32 &&
           std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); });
}

}  // namespace

std::optional<AdSettings> parseAdSettings(std::string_view json, std::string& error) {
    std::string parseError;
    const auto parsed = engine::parseJsonInput(json, parseError);
    if (!parsed || !parsed->is_object()) {
        error = parsed ? "expected an object" : parseError;
        return std::nullopt;
    }
    const nlohmann::json& j = *parsed;
    AdSettings out;
    // The pointers aim into the local result, so the loop below fills it directly.
    const std::pair<const char*, std::string*> texts[] = {
        {"appId", &out.appId},
        {"bannerUnitId", &out.bannerUnitId},
        {"interstitialUnitId", &out.interstitialUnitId},
        {"rewardedUnitId", &out.rewardedUnitId},
        {"appOpenUnitId", &out.appOpenUnitId},
    };
    for (auto [key, field] : texts) {
        auto it = j.find(key);
        if (it == j.end() || !it->is_string() || it->get<std::string>().empty()) {
            error = std::string("\"") + key + "\" must be a non-empty text";
            return std::nullopt;
        }
        *field = it->get<std::string>();
    }
    auto ids = j.find("testDeviceIds");
    // Requiring exactly two entries here keeps the indexing below in range.
    if (ids == j.end() || !ids->is_array() || ids->size() != 2) {
        error = "\"testDeviceIds\" must be an array of two texts";
        return std::nullopt;
    }
    for (std::size_t i = 0; i < 2; ++i) {
        if (!(*ids)[i].is_string() || !isTestDeviceId((*ids)[i].get<std::string>())) {
            // The index counts from 0, so a bad second id is reported as id 1.
            error = "test device id " + std::to_string(i) + " must be 32 upper-case hexadecimal digits";
            return std::nullopt;
        }
        out.testDeviceIds[i] = (*ids)[i].get<std::string>();
    }
    return out;
}

}  // namespace ads
