// StoredSettings: the device's key-value store of settings (ints and texts),
// kept in "settings.json" in the persistent data directory. Changes live in
// memory until save(), which writes the whole store atomically.
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

class StoredSettings {
public:
    // An empty store that is never written (tests that need no file).
    StoredSettings() = default;
    // Reads the store from dir/settings.json. A damaged file is moved aside
    // (never deleted) and the store starts empty, with an error logged.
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
    std::filesystem::path file_;
    std::map<std::string, Value> values_;
};

}  // namespace engine
