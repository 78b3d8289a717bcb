/*
 * Records each share on disk, then keeps the request as the sheet on screen, whose text and folder
 * the two actions below work on. share() has to succeed first: without a shown request both
 * actions return false.
 */
#include "platform/desktop/desktop_share_sheet.h"

#include <system_error>

namespace platform {

// Relies on options_ being declared first, since the other two members are built from it.
DesktopShareSheet::DesktopShareSheet(DesktopShareSheetOptions options)
    : options_(std::move(options)), records_(options_.dataDir / "Shared", options_.log), launcher_(options_.log) {
    options_.log = orStderr(std::move(options_.log));
}

DesktopShareSheet::DesktopShareSheet(const std::filesystem::path& dataDir, LogSink log)
    : DesktopShareSheet([&] {
          DesktopShareSheetOptions options;
          options.dataDir = dataDir;
          options.log = std::move(log);
          return options;
      }()) {}

bool DesktopShareSheet::share(const ShareRequest& request) {
    // The record comes first: when it cannot be written, an earlier sheet stays on screen and the
    // counter does not move.
    if (!records_.write("share sheet", request)) return false;
    showing_ = request;
    last_ = request;
    ++shown_;
    return true;
}

bool DesktopShareSheet::copyText() {
    if (!showing_) return false;
    std::string error = "there is no clipboard";
    if (!options_.clipboard || !options_.clipboard(showing_->text, error)) {
        options_.log(LogWarning, "Could not copy the share text: " + error);
        return false;
    }
    options_.log(LogInfo, "Share text copied to the clipboard");
    return true;
}

bool DesktopShareSheet::openFolder() {
    if (!showing_ || !showing_->filePath) return false;
    std::error_code ec;
    // A bare name such as "shot.png" has an empty parent path, so it is made absolute against the
    // working directory first.
    std::filesystem::path folder = std::filesystem::absolute(*showing_->filePath, ec).parent_path();
    if (ec || folder.empty()) {
        options_.log(LogWarning, "Could not find the folder of " + *showing_->filePath);
        return false;
    }
    if (!options_.startPrograms) {
        options_.log(LogInfo, "Open folder (no display, not opened): " + folder.string());
        return true;
    }
    options_.log(LogInfo, "Opening folder: " + folder.string());
    return launcher_.start(options_.openerProgram, folder.string());
}

}  // namespace platform
