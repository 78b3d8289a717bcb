/*
 * Turns a share into a numbered JSON file in one folder, with a copy of the shared file beside it
 * if there is one. write() checks the source, creates the folder, finds a free number, copies the
 * file and writes the record last. It returns the record's path, or nothing after logging the
 * reason.
 */
#include "platform/desktop/share_record_writer.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/support/atomic_file.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// The source's extension when it is plain (".png"), else none: the copy's
// name is ours, whatever the shared file was called.
std::string plainExtension(const fs::path& source) {
    std::string ext = source.extension().string();
    // The size counts the dot, so one to nine letters or digits may follow it: ".jpeg" passes, a
    // lone "." does not.
    bool plain = ext.size() >= 2 && ext.size() <= 10 &&
                 std::all_of(ext.begin() + 1, ext.end(), [](unsigned char c) { return std::isalnum(c); });
    return plain ? ext : std::string();
}

}  // namespace

ShareRecordWriter::ShareRecordWriter(fs::path folder, LogSink log)
    : folder_(std::move(folder)), log_(orStderr(std::move(log))) {}

std::optional<fs::path> ShareRecordWriter::write(std::string_view target, const ShareRequest& request) {
    std::error_code ec;
    if (request.filePath && !fs::is_regular_file(*request.filePath, ec)) {
        log_(LogError, "Share to " + std::string(target) + " failed: no file at " + *request.filePath);
        return std::nullopt;
    }
    fs::create_directories(folder_, ec);
    if (ec) {
        log_(LogError,
             "Share to " + std::string(target) + " failed: cannot create " + folder_.string() + ": " + ec.message());
        return std::nullopt;
    }

    std::string ext = request.filePath ? plainExtension(*request.filePath) : std::string();
    fs::path record, copy;
    // The search resumes at next_ rather than starting over. With next_ at 4 and "share-4.json"
    // already there, the share becomes "share-5.json".
    for (;; ++next_) {
        std::string stem = "share-" + std::to_string(next_);
        record = folder_ / (stem + ".json");
        copy = folder_ / (stem + ext);
        if (!fs::exists(record, ec) && (!request.filePath || !fs::exists(copy, ec))) break;
    }
    // Moves on even if the writing below fails, so the next share starts its search at a later
    // number.
    ++next_;

    nlohmann::json json = {{"target", target},
                           {"text", request.text},
                           {"subject", request.subject},
                           {"file", nullptr},
                           {"sourceFile", nullptr}};
    std::string error;
    if (request.filePath) {
        // Copied before the record is written, so a record is not written for a copy that failed.
        if (!copyFileAtomically(*request.filePath, copy, error)) {
            log_(LogError, "Share to " + std::string(target) + " failed: " + error);
            return std::nullopt;
        }
        json["file"] = copy.filename().string();
        json["sourceFile"] = *request.filePath;
    }
    if (!writeFileAtomically(record, json.dump(2) + "\n", error)) {
        // Without its record the copy would be left over; an error from the removal is ignored and
        // the write error reported.
        if (request.filePath) fs::remove(copy, ec);
        log_(LogError, "Share to " + std::string(target) + " failed: " + error);
        return std::nullopt;
    }
    log_(LogInfo, "Shared to " + std::string(target) + ": \"" + request.subject + "\" recorded in " + record.string());
    return record;
}

}  // namespace platform
