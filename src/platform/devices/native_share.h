// NativeShare: the device's share class, which sends a picture file straight
// to one app (Twitter, Instagram) or to the app the user picks.
//
//   if (!services.nativeShare->shareToTwitter("", imagePath)) { ... }
//
// A DeviceServices without this class (nullptr) means the native side is
// not there; callers check before use.
#pragma once
#include <string_view>

namespace platform {

class NativeShare {
public:
    virtual ~NativeShare() = default;

    // False when the target app is not available or the file cannot be shared.
    virtual bool shareToTwitter(std::string_view text, std::string_view imagePath) = 0;
    virtual bool shareToInstagram(std::string_view text, std::string_view imagePath) = 0;
    // Lets the user pick the target app; nothing is reported back.
    virtual void shareToOther(std::string_view imagePath) = 0;
};

}  // namespace platform
