// TestNativeShare: records every native share (target "twitter",
// "instagram" or "other"); answers as set.
#pragma once
#include <string>
#include <vector>

#include "platform/devices/native_share.h"

namespace platform {

class TestNativeShare : public NativeShare {
public:
    struct Call {
        std::string target;
        std::string text;
        std::string imagePath;
    };

    // The result comes from setResult() and is the same for both named targets.
    bool shareToTwitter(std::string_view text, std::string_view imagePath) override {
        return record("twitter", text, imagePath);
    }
    bool shareToInstagram(std::string_view text, std::string_view imagePath) override {
        return record("instagram", text, imagePath);
    }
    // There is no result to return here, so setResult() has no effect on this call; its text is
    // recorded as empty.
    void shareToOther(std::string_view imagePath) override { record("other", {}, imagePath); }

    const std::vector<Call>& calls() const { return calls_; }
    void setResult(bool result) { result_ = result; }

private:
    // The one place where calls are stored, so calls() keeps the order across all targets. The
    // call is stored whatever the result.
    bool record(std::string target, std::string_view text, std::string_view imagePath) {
        calls_.push_back({std::move(target), std::string(text), std::string(imagePath)});
        return result_;
    }

    std::vector<Call> calls_;
    bool result_ = true;
};

}  // namespace platform
