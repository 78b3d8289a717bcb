// ShareSheet: the system's share sheet, offered a text, a subject and
// optionally one file (a screenshot).
//
//   services.shareSheet->share({.text = "Try this", .subject = "Subject",
//                               .filePath = dataDir + "/Screenshot.png"});
//
// The request is handed over and not awaited: what the user picks in the
// sheet is not reported back.
#pragma once
#include <optional>
#include <string>

namespace platform {

struct ShareRequest {
    std::string text;
    std::string subject;
    std::optional<std::string> filePath;
};

class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    // False when the sheet could not be shown (for example the file is missing).
    virtual bool share(const ShareRequest& request) = 0;
};

}  // namespace platform
