#include "engine/stored_settings.h"

#include <climits>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/files.h"
#include "engine/json_input.h"
#include "engine/log.h"
#include "platform/support/atomic_file.h"

namespace engine {

namespace {

// What stands at the path when it is something other than a regular file (a
// link is followed); nullptr for a regular file or nothing at all.
const char* specialFileKind(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    switch (fs::status(path, ec).type()) {
        case fs::file_type::none:
        case fs::file_type::not_found:
        case fs::file_type::regular: return nullptr;
        case fs::file_type::directory: return "a folder";
        case fs::file_type::fifo: return "a named pipe";
        case fs::file_type::socket: return "a socket";
        case fs::file_type::block:
        case fs::file_type::character: return "a device";
        default: return "a special file";
    }
}

}  // namespace

StoredSettings::StoredSettings(const std::filesystem::path& dir) : file_(dir / "settings.json") {
    // Only a regular file is read; anything else in its place would be
    // replaced unseen by the next save, so it is put aside and reported.
    if (const char* kind = specialFileKind(file_)) {
        keepDamagedFile(files::KeepMode::Move, std::string("it is ") + kind + ", not a regular file", "starting empty",
                        log::Level::Warning);
        return;
    }
    auto text = files::readText(file_);
    if (!text) return;  // first run
    std::string error;
    auto j = parseJsonInput(*text, error);
    if (j && !j->is_object()) error = "not a JSON object";
    if (!j || !j->is_object()) {
        keepDamagedFile(files::KeepMode::Move, error, "starting empty");
        return;
    }
    // Values the store cannot hold are reported one by one; the others are
    // kept, and a copy of the file is put aside before anything is dropped.
    std::vector<std::string> rejected;
    for (auto& [key, v] : j->items()) {
        if (v.is_number_unsigned() && v.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX)) {
            values_[key] = static_cast<int>(v.get<std::uint64_t>());
        } else if (v.is_number_integer() && !v.is_number_unsigned() && v.get<std::int64_t>() >= INT_MIN &&
                   v.get<std::int64_t>() <= INT_MAX) {
            values_[key] = static_cast<int>(v.get<std::int64_t>());
        } else if (v.is_string()) {
            values_[key] = v.get<std::string>();
        } else if (v.is_number_integer()) {
            rejected.push_back("'" + key + "' is " + v.dump() + ", out of range for a whole number (" +
                               std::to_string(INT_MIN) + " to " + std::to_string(INT_MAX) + ")");
        } else {
            rejected.push_back("'" + key + "' has an unknown type (" + std::string(v.type_name()) + ")");
        }
    }
    if (rejected.empty()) return;
    for (auto& r : rejected) log::error("stored setting {} and is not read", r);
    keepDamagedFile(files::KeepMode::Copy, std::to_string(rejected.size()) + " value(s) not read",
                    "the other values are read");
}

void StoredSettings::keepDamagedFile(files::KeepMode mode, const std::string& reason, const char* outcome,
                                     log::Level level) {
    std::string why;
    if (auto aside = files::keepAside(file_, mode, why)) {
        log::write(level, fmt::format("stored settings '{}' are damaged ({}); kept as '{}', {}", file_.string(), reason,
                                      aside->string(), outcome));
        return;
    }
    // Writing the store would destroy the only copy of what could not be read.
    keepFailed_ = true;
    log::error(
        "stored settings '{}' are damaged ({}) and could not be kept aside ({}); {}, and the file will not "
        "be overwritten",
        file_.string(), reason, why, outcome);
}

int StoredSettings::getInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // A key of the other type counts as missing: the text "5" is not converted but gives the
    // fallback.
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    return fallback;
}

std::string StoredSettings::getString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return fallback;
}

bool StoredSettings::save() {
    // A default-constructed store has no path and reports success without writing.
    if (file_.empty()) return true;
    if (keepFailed_) {
        log::error("stored settings not saved: '{}' holds values that could not be kept aside", file_.string());
        return false;
    }
    // Starting from an object makes an empty store write {}; a plain json value would write null,
    // which the constructor treats as damaged.
    nlohmann::json j = nlohmann::json::object();
    for (auto& entry : values_) std::visit([&](auto& x) { j[entry.first] = x; }, entry.second);
    std::string error;
    if (!platform::writeFileAtomically(file_, j.dump(2) + "\n", error)) {
        log::error("stored settings not saved: {}", error);
        return false;
    }
    return true;
}

}  // namespace engine
