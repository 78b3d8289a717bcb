// DesktopNativeImagePicker: picks a picture on the desktop. A picture named
// up front (the app's --pick-image option) is always the answer; scripts and
// tests use that. Otherwise, when the picker may ask the user, the first file
// chooser program that starts (zenity, then kdialog) asks for a file: it is
// started directly with its arguments, never through a shell, on a thread of
// its own, so frames go on while the dialog is open. With neither, or when
// the user cancels, the pick is cancelled. The picked file is copied to the
// destination; the answer arrives through the queue. A chosen path that is
// not a readable file (a folder), or a copy that fails (a full or read-only
// disk), is answered as not picked with the reason in `failure`.
#pragma once
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/devices/native_image_picker.h"
#include "platform/support/log_sink.h"
#include "platform/support/main_thread_queue.h"

namespace platform {

class DesktopNativeImagePicker : public NativeImagePicker {
public:
    // A chooser is a program and its arguments; it prints the chosen path
    // (one line) and exits with 0, or exits otherwise when cancelled.
    using Chooser = std::vector<std::string>;
    // zenity's and kdialog's file choosers, limited to PNG and JPEG files.
    static std::vector<Chooser> desktopChoosers();

    DesktopNativeImagePicker(MainThreadQueue& queue, std::filesystem::path pickPath, LogSink log,
                             std::vector<Chooser> choosers = {});

    void showImagePicker(std::string destinationPath, std::function<void(ImagePickResult)> done) override;

private:
    // Copies the source to the destination (if any) and says what was picked.
    static ImagePickResult deliver(const std::filesystem::path& source, const std::string& destinationPath,
                                   const LogSink& log);
    void askUser(std::string destinationPath, std::function<void(ImagePickResult)> done);

    MainThreadQueue& queue_;
    std::filesystem::path pickPath_;
    LogSink log_;
    std::vector<Chooser> choosers_;
    // True while a chooser is open; a second request meanwhile is cancelled.
    std::shared_ptr<std::atomic<bool>> asking_ = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace platform
