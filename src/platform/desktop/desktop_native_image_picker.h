// DesktopNativeImagePicker: the desktop has no picker dialog; the picture to
// "pick" is named up front (an app option). With none, or when that file is
// missing, every pick is cancelled. The result arrives through the queue.
#pragma once
#include <filesystem>

#include "platform/log_sink.h"
#include "platform/main_thread_queue.h"
#include "platform/native_image_picker.h"

namespace platform {

class DesktopNativeImagePicker : public NativeImagePicker {
public:
    DesktopNativeImagePicker(MainThreadQueue& queue, std::filesystem::path pickPath, LogSink log);

    void showImagePicker(std::string destinationPath, std::function<void(ImagePickResult)> done) override;

private:
    ImagePickResult pick(const std::string& destinationPath);

    MainThreadQueue& queue_;
    std::filesystem::path pickPath_;
    LogSink log_;
};

}  // namespace platform
