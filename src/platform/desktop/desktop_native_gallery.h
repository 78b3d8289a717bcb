// DesktopNativeGallery: the gallery of the desktop build is the folder
// <data dir>/Gallery/. A saved picture is copied there atomically under a
// file name made from its title; an earlier picture of the same title is kept.
#pragma once
#include <filesystem>
#include <string>

#include "platform/log_sink.h"
#include "platform/native_gallery.h"

namespace platform {

class DesktopNativeGallery : public NativeGallery {
public:
    DesktopNativeGallery(const std::filesystem::path& dataDir, LogSink log);

    bool saveImageToGallery(std::string_view imagePath, std::string_view imageName,
                            std::string_view imageDescription) override;

    // The file name stem for a title: ASCII letters, digits, ' ', '-', '_' and
    // '.', never a path or a hidden name. Falls back to the source's stem, then
    // to "picture".
    static std::string fileStem(std::string_view title, const std::filesystem::path& source);

private:
    std::filesystem::path folder_;
    LogSink log_;
};

}  // namespace platform
