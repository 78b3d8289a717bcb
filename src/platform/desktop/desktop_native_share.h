// DesktopNativeShare: the native share class of the desktop build. Shares to
// Twitter, Instagram or another app are written as records into
// <data dir>/Shared/ with their target (see ShareRecordWriter).
#pragma once
#include <filesystem>

#include "platform/desktop/share_record_writer.h"
#include "platform/devices/native_share.h"

namespace platform {

class DesktopNativeShare : public NativeShare {
public:
    DesktopNativeShare(const std::filesystem::path& dataDir, LogSink log)
        : records_(dataDir / "Shared", std::move(log)) {}

    bool shareToTwitter(std::string_view text, std::string_view imagePath) override {
        return write("twitter", text, imagePath);
    }
    bool shareToInstagram(std::string_view text, std::string_view imagePath) override {
        return write("instagram", text, imagePath);
    }
    void shareToOther(std::string_view imagePath) override { write("other", {}, imagePath); }

private:
    bool write(std::string_view target, std::string_view text, std::string_view imagePath) {
        return records_.write(target, {.text = std::string(text), .subject = {}, .filePath = std::string(imagePath)})
            .has_value();
    }

    ShareRecordWriter records_;
};

}  // namespace platform
