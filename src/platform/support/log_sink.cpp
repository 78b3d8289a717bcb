/*
 * Supplies the stderr fallback for diagnostic lines when no sink is given.
 */
#include "platform/support/log_sink.h"

#include <cstdio>
#include <string>

namespace platform {

LogSink stderrLogSink() {
    return [](int level, std::string_view message) {
        const char* tag = level >= LogError ? "error" : level == LogWarning ? "warning" : "info";
        // The precision bounds the read, since a string_view need not end in a null.
        std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(message.size()), message.data());
    };
}

LogSink orStderr(LogSink sink) { return sink ? std::move(sink) : stderrLogSink(); }

}  // namespace platform
