// DesktopNativePermissions: a desktop program has every permission a phone
// would ask for, so queries answer true and requests are granted (the answer
// still arrives through the main-thread queue, as on a phone).
#pragma once
#include "platform/devices/native_permissions.h"
#include "platform/support/main_thread_queue.h"

namespace platform {

class DesktopNativePermissions : public NativePermissions {
public:
    explicit DesktopNativePermissions(MainThreadQueue& queue) : queue_(queue) {}

    bool hasPermission(std::string_view) override { return true; }
    void requestPermission(std::string_view, std::function<void(bool granted)> answer) override {
        if (answer) queue_.post([answer = std::move(answer)] { answer(true); });
    }

private:
    MainThreadQueue& queue_;
};

}  // namespace platform
