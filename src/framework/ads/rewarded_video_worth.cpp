#include "framework/ads/rewarded_video_worth.h"

#include "core/game_info.h"

namespace Quillon {
namespace {

constexpr const char* kHintsCurrency = "hints";
constexpr int kMostHintsPerVideo = 3;  // the amounts the poller grants are 1 to 3

}  // namespace

bool PayNextVideoThroughHintPoller(const std::string& currencyId, int amount) {
    const bool poller = currencyId == kHintsCurrency && amount >= 1 && amount <= kMostHintsPerVideo;
    core::GameInfo::OdulAdet() = poller ? amount : 0;
    return poller;
}

}  // namespace Quillon
