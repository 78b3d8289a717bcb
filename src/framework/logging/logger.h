// Logger: tagged log lines, "[tag] message", written to the engine's logger
// at the matching level. A scene may carry one Logger behaviour whose label
// collects the lines as well (warnings and errors optionally wrapped in
// colour tags); without one the lines only go to the engine's logger.
//
//   Quillon::Logger::Log("MobileAdsManager", "Initializing instance");
//   Quillon::Logger::LogError("LevelFileLoader", error);
//
//   { "type": "framework.Logger", "logText": "Console/Text", "enableTextColor": true,
//     "warningColor": "#FFCC00", "errorColor": "#FF4040" }
//
// Only lines written through Logger reach the label. Other engine log lines
// never do; of those, only exception entries would belong there, and the
// engine's log has no such kind (exceptions are turned into error lines where
// they are caught), so the logger does not listen to the engine's stream.
#pragma once
#include <string>
#include <string_view>

#include "engine/behaviour.h"
#include "engine/fields.h"
#include "engine/log.h"
#include "engine/math.h"
#include "engine/ui/text.h"

namespace Quillon {

class Logger : public engine::Behaviour {
public:
    engine::ComponentRef<engine::Text> logText;
    bool enableTextColor = false;
    engine::Color warningColor = engine::Color::white();
    engine::Color errorColor = engine::Color::white();

    static void Log(std::string_view tag, std::string_view message);
    static void LogWarning(std::string_view tag, std::string_view message);
    static void LogError(std::string_view tag, std::string_view message);

    // "<color=#RRGGBBAA>line</color>", the colour in upper-case hexadecimal.
    static std::string ColorLine(const engine::Color& color, std::string_view line);

    void visitFields(engine::FieldVisitor& v) override;
    void awake() override;
    // Every logger is known from the moment it is attached, so the lookup
    // below never walks the scenes (framework/singleton/instance_registry.h).
    void onAttached() override;
    void onDetached() override;

private:
    // The registered logger, else the first one on an active object of the
    // loaded scenes (which is then registered); nullptr when there is none.
    // A logger whose object is being destroyed or that was torn down is
    // never returned.
    static Logger* Instance();
    static void Write(engine::log::Level level, std::string_view tag, std::string_view message);

    void AppendLine(engine::log::Level level, const std::string& line);
};

}  // namespace Quillon
