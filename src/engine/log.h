// The one logger of the process. Lines go to the console and, once a log file
// is opened (--log FILE), to that file prefixed "I ", "W " or "E ".
//
//   engine::log::info("Music Açık-Kapalı: {}", value);
//   engine::log::error("scene '{}': {}", name, message);
#pragma once
#include <fmt/format.h>
#include <functional>
#include <string>
#include <string_view>

namespace engine::log {

enum class Level { Info, Warning, Error };

void write(Level level, std::string_view message);
bool openFile(const std::string& path, std::string& error);
void closeFile();
// Console output can be silenced (tests); the file and listeners still get every line.
void setConsoleEnabled(bool enabled);

// A listener sees every line; tests use it to assert on log texts.
using Listener = std::function<void(Level, std::string_view)>;
int addListener(Listener listener);
void removeListener(int id);

template <class... Args>
void info(fmt::format_string<Args...> f, Args&&... args) {
    write(Level::Info, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void warning(fmt::format_string<Args...> f, Args&&... args) {
    write(Level::Warning, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void error(fmt::format_string<Args...> f, Args&&... args) {
    write(Level::Error, fmt::format(f, std::forward<Args>(args)...));
}

}  // namespace engine::log
