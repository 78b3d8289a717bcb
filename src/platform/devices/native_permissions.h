// NativePermissions: the device's run-time permissions, named as the phone
// names them.
//
//   if (services.nativePermissions->hasPermission(platform::kWriteExternalStoragePermission)) ...
//   services.nativePermissions->requestPermission(platform::kCameraPermission,
//                                                 [](bool granted) { ... });
//
// The answer to a request arrives through the MainThreadQueue, never inside
// the call.
#pragma once
#include <functional>
#include <string_view>

namespace platform {

inline constexpr std::string_view kCameraPermission = "android.permission.CAMERA";
inline constexpr std::string_view kReadExternalStoragePermission = "android.permission.READ_EXTERNAL_STORAGE";
inline constexpr std::string_view kWriteExternalStoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";

class NativePermissions {
public:
    virtual ~NativePermissions() = default;

    virtual bool hasPermission(std::string_view permission) = 0;
    virtual void requestPermission(std::string_view permission, std::function<void(bool granted)> answer) = 0;
};

}  // namespace platform
