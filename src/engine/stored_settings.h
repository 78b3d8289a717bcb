// StoredSettings: the device's key-value store of settings (ints and texts),
// kept in "settings.json" in the persistent data directory. Changes live in
// memory until save(), which writes the whole store atomically.
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <variant>

#include "engine/files.h"
#include "engine/log.h"

namespace engine {

class StoredSettings {
public:
    // An empty store that is never written (tests that need no file).
    StoredSettings() = default;
    // Reads the store from dir/settings.json. A damaged file is moved aside
    // (never deleted, see files::keepAside) and the store starts empty, with an
    // error logged. Values it cannot hold (a number out of int range, a type
    // other than a whole number or a text) are errors too: the rest is read and
    // a copy of the file is kept aside. When keeping fails, save() refuses to
    // overwrite the file. Something other than a regular file at that path (a
    // named pipe, a folder) is moved aside the same way, with a warning.
    explicit StoredSettings(const std::filesystem::path& dir);

    bool hasKey(const std::string& key) const { return values_.count(key) > 0; }
    int getInt(const std::string& key, int fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    void setInt(const std::string& key, int value) { values_[key] = value; }
    void setString(const std::string& key, const std::string& value) { values_[key] = value; }
    void deleteKey(const std::string& key) { values_.erase(key); }
    void deleteAll() { values_.clear(); }
    bool save();

    using Value = std::variant<int, std::string>;
    const std::map<std::string, Value>& values() const { return values_; }
    std::filesystem::path file() const { return file_; }

private:
    // Logs the kept copy at `level`; a copy that cannot be kept is always an error.
    void keepDamagedFile(files::KeepMode mode, const std::string& reason, const char* outcome,
                         log::Level level = log::Level::Error);
    std::filesystem::path file_;
    bool keepFailed_ = false;
    std::map<std::string, Value> values_;
};

}  // namespace engine
