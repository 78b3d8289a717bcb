// LogSink: where the device services write their diagnostic lines. The app
// hands in the engine's logger; the default writes to stderr.
//
//   platform::LogSink log = platform::stderrLogSink();
//   log(platform::LogWarning, "Could not start xdg-open");
//
// Services call the sink on the main thread only, so it needs no lock.
#pragma once
#include <functional>
#include <string_view>

namespace platform {

enum LogLevel : int { LogInfo = 0, LogWarning = 1, LogError = 2 };

using LogSink = std::function<void(int level, std::string_view message)>;

// Writes "[info] ...", "[warning] ..." or "[error] ..." lines to stderr.
LogSink stderrLogSink();

// The sink itself, or the stderr sink when it is empty.
LogSink orStderr(LogSink sink);

}  // namespace platform
