// DesktopUrlOpener: opens links with the desktop's opener program
// (xdg-open). Only http, https, market and mailto links are opened. A desktop
// has no store application, so a store link is opened as the store's web
// page given by the setting `storePages` (for example "market://details?" ->
// "https://play.google.com/store/apps/details?", so "market://details?id=X"
// becomes ".../details?id=X"); a store link the setting does not cover is
// refused, and the caller reports it. The program is started directly with
// the link as its single argument, never through a shell. Without a display
// (or when spawning is off) links are only logged and recorded.
// The app reads the setting from the resource "Data/StoreWebPages".
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/program_launcher.h"
#include "platform/devices/url_opener.h"
#include "platform/support/log_sink.h"

namespace platform {

struct DesktopUrlOpenerOptions {
    bool spawn = false;                // start the opener program (needs a display)
    std::string program = "xdg-open";  // looked up on PATH
    LogSink log;
    StoreWebPages storePages;  // empty: every store link is refused
};

class DesktopUrlOpener : public UrlOpener {
public:
    explicit DesktopUrlOpener(DesktopUrlOpenerOptions options);

    // True when the link was accepted (and, if spawning, the program started).
    bool open(std::string_view url) override;

    // The links accepted so far, as the desktop opens them.
    const std::vector<std::string>& opened() const { return opened_; }

    // The link as the desktop opens it, or nothing when it is refused.
    static std::optional<std::string> desktopUrl(std::string_view url, const StoreWebPages& storePages);

private:
    DesktopUrlOpenerOptions options_;
    std::vector<std::string> opened_;
    ProgramLauncher launcher_;
};

}  // namespace platform
