/*
 * Writes each line to the console, an optional file and the registered listeners, all kept in one
 * process-wide State. A single mutex guards that state; write() holds it for the output and
 * releases it before calling listeners.
 */
#include "engine/log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace engine::log {
namespace {

struct State {
    std::mutex mutex;
    std::FILE* file = nullptr;
    bool console = true;
    int nextListener = 1;
    std::map<int, Listener> listeners;
};

State& state() {
    // Built on first use, so logging also works during static initialisation.
    static State s;
    return s;
}

char prefix(Level level) {
    switch (level) {
        case Level::Info: return 'I';
        case Level::Warning: return 'W';
        case Level::Error: return 'E';
    }
    return '?';
}

}  // namespace

void write(Level level, std::string_view message) {
    State& s = state();
    std::map<int, Listener> listeners;
    {
        std::lock_guard lock(s.mutex);
        if (s.console) {
            std::FILE* out = level == Level::Info ? stdout : stderr;
            // A string_view need not end in a null, so the length is passed as the precision.
            std::fprintf(out, "%c %.*s\n", prefix(level), static_cast<int>(message.size()), message.data());
            std::fflush(out);
        }
        if (s.file) {
            std::fprintf(s.file, "%c %.*s\n", prefix(level), static_cast<int>(message.size()), message.data());
            std::fflush(s.file);
        }
        // Calling a copy after unlocking lets a listener add or remove listeners without
        // deadlocking. One removed meanwhile may still get this line.
        listeners = s.listeners;
    }
    for (auto& [id, listener] : listeners) listener(level, message);
}

bool openFile(const std::string& path, std::string& error) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    // Mode "w" empties an existing file. The previous log is already closed, so a failed open
    // leaves no log file.
    s.file = std::fopen(path.c_str(), "w");
    if (!s.file) {
        error = "cannot open log file '" + path + "'";
        return false;
    }
    return true;
}

void closeFile() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
}

void setConsoleEnabled(bool enabled) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.console = enabled;
}

int addListener(Listener listener) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // Ids count up from 1 and are not reused after removal.
    int id = s.nextListener++;
    s.listeners[id] = std::move(listener);
    return id;
}

void removeListener(int id) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.listeners.erase(id);
}

}  // namespace engine::log
