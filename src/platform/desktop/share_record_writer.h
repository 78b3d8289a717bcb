// ShareRecordWriter: on the desktop a share goes nowhere; it is written down
// instead, so a run can be checked afterwards. Each share becomes
// <folder>/share-N.json (target, text, subject, file) plus, when a file was
// shared, a copy of it as share-N.<ext>. Both are written atomically, the copy
// first, so a record never names a file that is not there.
#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/devices/share_sheet.h"
#include "platform/support/log_sink.h"

namespace platform {

class ShareRecordWriter {
public:
    ShareRecordWriter(std::filesystem::path folder, LogSink log);

    // target names where the share was sent ("share sheet", "twitter", ...).
    // Returns the record's path; nothing (after logging an error) when the
    // shared file is missing or the record cannot be written.
    std::optional<std::filesystem::path> write(std::string_view target, const ShareRequest& request);

private:
    std::filesystem::path folder_;
    LogSink log_;
    unsigned next_ = 1;
};

}  // namespace platform
