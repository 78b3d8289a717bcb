/*
 * Pure functions that turn plain ad values into names, texts and a banner size.
 */
#include "platform/devices/ad_types.h"

#include <algorithm>
#include <cmath>

namespace platform {

std::string_view adFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "banner";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::AppOpen: return "app open";
    }
    return "unknown";
}

AdSize anchoredAdaptiveBannerSize(int widthDp) {
    if (widthDp <= 0) return {};
    // 50.0 keeps the division in floating point: 411 dp gives 64.2, so 64; 800 dp gives 125, cut
    // to 90; 200 dp gives 31, raised to 50.
    int height = static_cast<int>(std::lround(widthDp * 50.0 / 320.0));
    return {widthDp, std::clamp(height, 50, 90)};
}

std::string ResponseInfo::text() const {
    // One known field is enough for the text; the other then prints blank.
    if (responseId.empty() && adSourceName.empty()) return {};
    return "Response ID: " + responseId + ", Ad source: " + adSourceName;
}

std::string_view appStateName(AppState state) { return state == AppState::Foreground ? "Foreground" : "Background"; }

}  // namespace platform
