// LocalClock: the device's local date and time. It starts at the real local
// time (or at --now) and then advances with the app's unscaled clock, so a
// scripted run sees the same times every time.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

struct DateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    std::string toString() const;  // YYYY-MM-DDTHH:MM:SS
    // Seconds since 1970-01-01T00:00:00 of this (local) calendar time.
    std::int64_t toSeconds() const;
    static DateTime fromSeconds(std::int64_t seconds);
    static std::optional<DateTime> parse(const std::string& text);  // YYYY-MM-DDTHH:MM:SS
};

class LocalClock {
public:
    // Start at the system's local time.
    LocalClock();
    explicit LocalClock(const DateTime& start) : start_(start.toSeconds()) {}
    void setStart(const DateTime& start) { start_ = start.toSeconds(); }
    DateTime now(double elapsedSeconds) const {
        return DateTime::fromSeconds(start_ + static_cast<std::int64_t>(elapsedSeconds));
    }

private:
    std::int64_t start_ = 0;
};

}  // namespace engine
