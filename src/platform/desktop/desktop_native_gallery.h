// DesktopNativeGallery: the gallery of the desktop build is a folder: the
// user's pictures folder for the desktop backend, <data dir>/Gallery/ for the
// headless one (see DesktopServiceOptions::galleryDir). A saved picture is
// copied there atomically under a file name made from its title; an earlier
// picture of the same title is kept.
//
//   DesktopNativeGallery gallery(DesktopNativeGallery::userPicturesFolder(), log);
#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "platform/devices/native_gallery.h"
#include "platform/support/log_sink.h"

namespace platform {

class DesktopNativeGallery : public NativeGallery {
public:
    // Pictures are copied into `folder`, which is created on the first save.
    DesktopNativeGallery(std::filesystem::path folder, LogSink log);

    bool saveImageToGallery(std::string_view imagePath, std::string_view imageName,
                            std::string_view imageDescription) override;

    // The file name stem for a title: ASCII letters, digits, ' ', '-', '_' and
    // '.', never a path or a hidden name. Falls back to the source's stem, then
    // to "picture".
    static std::string fileStem(std::string_view title, const std::filesystem::path& source);

    // The user's pictures folder as the XDG user directories name it, read
    // the way xdg-user-dir reads it (without starting it): $XDG_PICTURES_DIR,
    // else XDG_PICTURES_DIR of $XDG_CONFIG_HOME/user-dirs.dirs (~/.config when
    // unset), else ~/Pictures. Only absolute folders count ("$HOME/..." is
    // expanded). Empty when there is no home to fall back on.
    using Environment = std::function<const char*(const char* name)>;
    static std::filesystem::path userPicturesFolder(const Environment& env = std::getenv);

    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    LogSink log_;
};

}  // namespace platform
