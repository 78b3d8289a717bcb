// TestNativePermissions: each permission is granted or not as the test sets
// it (not granted until set). A request is recorded and answered through the
// queue; with grantOnRequest the permission is granted first.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/devices/native_permissions.h"
#include "platform/support/main_thread_queue.h"

namespace platform {

class TestNativePermissions : public NativePermissions {
public:
    explicit TestNativePermissions(MainThreadQueue& queue) : queue_(queue) {}

    bool hasPermission(std::string_view permission) override {
        auto it = granted_.find(std::string(permission));
        return it != granted_.end() && it->second;
    }

    void requestPermission(std::string_view permission, std::function<void(bool granted)> answer) override {
        requests_.emplace_back(permission);
        if (grantOnRequest_) setGranted(permission, true);
        bool granted = hasPermission(permission);
        if (answer) queue_.post([answer = std::move(answer), granted] { answer(granted); });
    }

    void setGranted(std::string_view permission, bool granted) { granted_[std::string(permission)] = granted; }
    void setGrantOnRequest(bool grant) { grantOnRequest_ = grant; }
    const std::vector<std::string>& requests() const { return requests_; }

private:
    MainThreadQueue& queue_;
    std::map<std::string, bool, std::less<>> granted_;
    std::vector<std::string> requests_;
    bool grantOnRequest_ = false;
};

}  // namespace platform
