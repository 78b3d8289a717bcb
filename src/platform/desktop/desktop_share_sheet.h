// DesktopShareSheet: the share sheet of the desktop build, shown inside the
// app. A share is written as a record into <data dir>/Shared/ (see
// ShareRecordWriter) and becomes the sheet on screen: the app's overlay
// (app/share_sheet_overlay.h) draws showing() and offers its actions.
//
//   platform::DesktopShareSheet sheet({.dataDir = dir, .startPrograms = true,
//                                      .clipboard = platform::sdlSetClipboardText});
//   sheet.share({.text = "Try this", .subject = "S", .filePath = dir / "Screenshot.png"});
//   sheet.copyText();     // the text onto the clipboard
//   sheet.openFolder();   // the file's folder in the desktop's file manager
//   sheet.dismiss();
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/desktop/program_launcher.h"
#include "platform/desktop/share_record_writer.h"
#include "platform/devices/share_sheet.h"

namespace platform {

struct DesktopShareSheetOptions {
    std::filesystem::path dataDir;  // records go to <dataDir>/Shared
    bool startPrograms = false;     // open folders with the opener program (needs a display)
    std::string openerProgram = "xdg-open";
    // Puts a text on the clipboard; false with a reason. Empty: no clipboard.
    std::function<bool(const std::string& text, std::string& error)> clipboard;
    LogSink log;
};

class DesktopShareSheet : public ShareSheet {
public:
    explicit DesktopShareSheet(DesktopShareSheetOptions options);
    // Records only, no clipboard, no programs.
    DesktopShareSheet(const std::filesystem::path& dataDir, LogSink log);

    // False (and nothing shown) when the record cannot be written, for
    // example because the file is missing.
    bool share(const ShareRequest& request) override;

    // The request on screen, until dismissed or replaced by the next share.
    const std::optional<ShareRequest>& showing() const { return showing_; }
    // Counts the shares shown so far; a new value means a new sheet.
    std::uint64_t shownCount() const { return shown_; }
    // The last request shown, kept after the sheet is dismissed.
    const std::optional<ShareRequest>& last() const { return last_; }

    // The shown request's text onto the clipboard; false when nothing shows
    // or the clipboard refuses.
    bool copyText();
    // Opens the folder of the shown request's file with the opener program
    // (the folder's absolute path its one argument). Without programs it is
    // only logged. False when nothing with a file shows or the start fails.
    bool openFolder();
    void dismiss() { showing_.reset(); }

private:
    DesktopShareSheetOptions options_;
    ShareRecordWriter records_;
    ProgramLauncher launcher_;
    std::optional<ShareRequest> showing_;
    std::optional<ShareRequest> last_;
    std::uint64_t shown_ = 0;
};

}  // namespace platform
