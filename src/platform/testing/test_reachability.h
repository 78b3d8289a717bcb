// TestReachability: answers what the test set (reachable until told
// otherwise) and counts how often it was asked.
#pragma once
#include "platform/devices/reachability.h"

namespace platform {

class TestReachability : public Reachability {
public:
    bool reachable() override {
        ++reads_;
        return override_.value_or(reachable_);
    }
    void setOverride(std::optional<bool> value) override { override_ = value; }

    void set(bool reachable) { reachable_ = reachable; }
    int reads() const { return reads_; }

private:
    bool reachable_ = true;
    std::optional<bool> override_;
    int reads_ = 0;
};

}  // namespace platform
