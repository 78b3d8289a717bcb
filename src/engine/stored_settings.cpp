#include "engine/stored_settings.h"

#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "engine/log.h"
#include "platform/atomic_file.h"

namespace engine {

StoredSettings::StoredSettings(const std::filesystem::path& dir) : file_(dir / "settings.json") {
    auto text = files::readText(file_);
    if (!text) return;  // first run
    try {
        auto j = nlohmann::json::parse(*text);
        if (!j.is_object()) throw std::runtime_error("not a JSON object");
        for (auto& [key, v] : j.items()) {
            if (v.is_number_integer()) values_[key] = v.get<int>();
            else if (v.is_string()) values_[key] = v.get<std::string>();
            else log::warning("stored setting '{}' has an unknown type and is ignored", key);
        }
    } catch (const std::exception& e) {
        std::filesystem::path aside = file_;
        aside += ".damaged";
        std::error_code ec;
        std::filesystem::rename(file_, aside, ec);
        log::error("stored settings '{}' are damaged ({}); kept as '{}', starting empty", file_.string(), e.what(),
                   aside.string());
        values_.clear();
    }
}

int StoredSettings::getInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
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
    if (file_.empty()) return true;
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
