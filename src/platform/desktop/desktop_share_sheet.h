// DesktopShareSheet: the share sheet of the desktop build. Every share is
// written as a record into <data dir>/Shared/ (see ShareRecordWriter).
#pragma once
#include <filesystem>

#include "platform/desktop/share_record_writer.h"
#include "platform/share_sheet.h"

namespace platform {

class DesktopShareSheet : public ShareSheet {
public:
    DesktopShareSheet(const std::filesystem::path& dataDir, LogSink log) : records_(dataDir / "Shared", std::move(log)) {}

    bool share(const ShareRequest& request) override { return records_.write("share sheet", request).has_value(); }

private:
    ShareRecordWriter records_;
};

}  // namespace platform
