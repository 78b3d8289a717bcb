#include "platform/desktop/desktop_native_image_picker.h"

#include <system_error>

#include "platform/atomic_file.h"

namespace platform {

namespace fs = std::filesystem;

DesktopNativeImagePicker::DesktopNativeImagePicker(MainThreadQueue& queue, fs::path pickPath, LogSink log)
    : queue_(queue), pickPath_(std::move(pickPath)), log_(orStderr(std::move(log))) {}

void DesktopNativeImagePicker::showImagePicker(std::string destinationPath, std::function<void(ImagePickResult)> done) {
    // The copy happens now; only the answer waits for the queue, as a phone's would.
    ImagePickResult result = pick(destinationPath);
    if (done) queue_.post([done = std::move(done), result = std::move(result)] { done(result); });
}

ImagePickResult DesktopNativeImagePicker::pick(const std::string& destinationPath) {
    if (pickPath_.empty()) {
        log_(LogInfo, "Image picker: no picture to pick, cancelled");
        return {};
    }
    std::error_code ec;
    if (!fs::is_regular_file(pickPath_, ec)) {
        log_(LogWarning, "Image picker: no picture at " + pickPath_.string() + ", cancelled");
        return {};
    }
    if (destinationPath.empty()) return {true, pickPath_.string()};

    fs::path destination(destinationPath);
    std::string error;
    if (!copyFileAtomically(pickPath_, destination, error)) {
        log_(LogError, "Image picker: " + error + ", cancelled");
        return {};
    }
    log_(LogInfo, "Image picker: picked " + pickPath_.string());
    return {true, destination.string()};
}

}  // namespace platform
