// TestShareSheet: records every share request; answers as set.
#pragma once
#include <vector>

#include "platform/devices/share_sheet.h"

namespace platform {

class TestShareSheet : public ShareSheet {
public:
    bool share(const ShareRequest& request) override {
        shared_.push_back(request);
        return result_;
    }

    const std::vector<ShareRequest>& shared() const { return shared_; }
    void setResult(bool result) { result_ = result; }

private:
    std::vector<ShareRequest> shared_;
    bool result_ = true;
};

}  // namespace platform
