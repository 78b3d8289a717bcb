// Collects the error lines (or the lines of another level) logged while it
// lives (console output silenced).
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"

namespace enginetest {

class ErrorLog {
public:
    explicit ErrorLog(engine::log::Level wanted = engine::log::Level::Error) {
        id_ = engine::log::addListener([this, wanted](engine::log::Level level, std::string_view line) {
            if (level == wanted) lines.emplace_back(line);
        });
    }
    ~ErrorLog() { engine::log::removeListener(id_); }
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;

    // Every fragment appears in one line.
    bool has(std::initializer_list<std::string_view> fragments) const {
        for (auto& l : lines) {
            bool all = true;
            // Fragments may stand in any order but must share one line; spread over two lines they
            // do not count. An empty list matches as soon as one line exists.
            for (auto f : fragments) all = all && l.find(f) != std::string::npos;
            if (all) return true;
        }
        return false;
    }
    std::string all() const {
        std::string out;
        for (auto& l : lines) out += l + "\n";
        return out;
    }
    std::vector<std::string> lines;

private:
    int id_ = 0;
};

}  // namespace enginetest
