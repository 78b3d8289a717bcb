/*
 * Writes tagged lines to the engine's log and copies them to the label of one registered Logger,
 * if there is one. The static entry points all go through Write, which formats the line once and
 * looks the logger up by Instance. Attached loggers join a shared registry and leave it when
 * detached; awake or the first lookup picks the one that receives lines.
 */
#include "framework/logging/logger.h"

#include <fmt/format.h>

#include "framework/singleton/instance_registry.h"

namespace Quillon {
namespace {

InstanceRegistry<Logger>& loggers() {
    static InstanceRegistry<Logger> registry;
    return registry;
}

}  // namespace

void Logger::visitFields(engine::FieldVisitor& v) {
    v.field("logText", logText);
    v.field("enableTextColor", enableTextColor);
    v.field("warningColor", warningColor);
    v.field("errorColor", errorColor);
}

void Logger::awake() {
    Logger* current = loggers().registered();
    if (current == this) return;  // registered earlier by a lookup
    if (current) {
        // A second logger is left in place, and the registered one goes on receiving the lines.
        engine::log::warning("[Logger] There is more than one Logger in the scene.");
        return;
    }
    loggers().setRegistered(*this);
}

void Logger::onAttached() { loggers().join(*this); }

void Logger::onDetached() { loggers().leave(*this); }

Logger* Logger::Instance() {
    if (Logger* current = loggers().registered()) return current;
    Logger* found = loggers().firstReachable();
    // Registering the find lets later calls return at the first check, and awake accepts a logger
    // registered this way.
    if (found) loggers().setRegistered(*found);
    return found;
}

void Logger::Log(std::string_view tag, std::string_view message) { Write(engine::log::Level::Info, tag, message); }

void Logger::LogWarning(std::string_view tag, std::string_view message) {
    Write(engine::log::Level::Warning, tag, message);
}

void Logger::LogError(std::string_view tag, std::string_view message) {
    Write(engine::log::Level::Error, tag, message);
}

void Logger::Write(engine::log::Level level, std::string_view tag, std::string_view message) {
    // Tag and message are passed as arguments, so braces in them are printed as they are.
    std::string line = fmt::format("[{0}] {1}", tag, message);
    engine::log::write(level, line);
    if (Logger* logger = Instance()) logger->AppendLine(level, line);
}

std::string Logger::ColorLine(const engine::Color& color, std::string_view line) {
    // Two digits per channel, padded with zero: 255, 64, 5, 255 gives FF4005FF.
    return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", color.r8(), color.g8(), color.b8(), color.a8(),
                       line);
}

void Logger::AppendLine(engine::log::Level level, const std::string& line) {
    engine::Text* label = logText.get();
    if (!label) return;
    std::string shown = line;
    if (enableTextColor && level != engine::log::Level::Info)
        shown = ColorLine(level == engine::log::Level::Warning ? warningColor : errorColor, line);
    // The line break goes in front, so an empty label starts with a blank line.
    label->text += "\n" + shown;
}

}  // namespace Quillon
