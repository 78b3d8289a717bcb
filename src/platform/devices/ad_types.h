// Plain values of the ad service: formats, positions, sizes, the request
// configuration, errors, paid values, rewards and response information.
//
//   platform::AdSize size = platform::anchoredAdaptiveBannerSize(widthDp);
//   ads.setRequestConfiguration({.tagForChildDirectedTreatment = false,
//                                .testDeviceIds = {"SIMULATOR"}});
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };
std::string_view adFormatName(AdFormat format);  // "banner", "interstitial", "rewarded", "app open"

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// In density-independent pixels (screen pixels divided by the device scale).
struct AdSize {
    int width = 0;
    int height = 0;
    bool operator==(const AdSize&) const = default;
};

// The size of a banner anchored at the top or bottom edge that spans widthDp:
// the shape of a 320x50 banner, its height kept between 50 and 90.
AdSize anchoredAdaptiveBannerSize(int widthDp);

struct RequestConfiguration {
    std::optional<bool> tagForChildDirectedTreatment;  // unset: the request says nothing
    std::vector<std::string> testDeviceIds;
};

// The settings of one ad request; every load may reuse one object.
struct AdRequest {};

enum class AdErrorCode { Internal, InvalidRequest, Network, NoFill, AlreadyShown, AnotherAdShowing };

struct AdError {
    AdErrorCode code = AdErrorCode::Internal;
    std::string message;
};

// What an impression paid.
struct AdValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode;
};

struct Reward {
    std::string type;
    double amount = 0;
};
using RewardCallback = std::function<void(Reward)>;

// Which network answered a load.
struct ResponseInfo {
    std::string responseId;
    std::string adSourceName;
    std::string text() const;  // empty when nothing is known
};

enum class AppState { Foreground, Background };
std::string_view appStateName(AppState state);  // "Foreground" or "Background"

// What the ad layer has on screen, for the renderer to draw.
struct AdDisplayState {
    struct FullScreen {
        AdFormat format = AdFormat::Interstitial;
        std::string unitId;
        double countdownSeconds = 0;  // until a rewarded ad grants its reward
        bool closable = true;         // the close button is offered
    };
    struct Banner {
        std::string unitId;
        AdSize size;
        AdPosition position = AdPosition::Bottom;
    };
    std::optional<FullScreen> fullScreen;  // the full-screen ad showing, if any
    std::vector<Banner> banners;           // banners loaded and not hidden
};

}  // namespace platform
