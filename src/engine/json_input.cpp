#include "engine/json_input.h"

#include <nlohmann/json.hpp>

#include "engine/input_limits.h"

namespace engine {
namespace {

struct TooDeep {};

}  // namespace

std::optional<nlohmann::json> parseJsonInput(std::string_view text, std::string& error) {
    using nlohmann::json;
    // The parser itself keeps its nesting on the heap; the callback stops it at
    // the first array or object one level too deep.
    auto limit = [](int depth, json::parse_event_t event, json&) {
        if ((event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) &&
            depth >= limits::kJsonDepth.value)
            throw TooDeep{};
        return true;
    };
    try {
        return json::parse(text, limit);
    } catch (const TooDeep&) {
        error = limits::limitMessage(limits::kJsonDepth, "the nesting of arrays and objects");
    } catch (const std::exception& e) {
        error = std::string("not valid JSON: ") + e.what();
    }
    return std::nullopt;
}

std::string describeJson(const nlohmann::json& value) {
    using nlohmann::json;
    // Long enough to recognise a value, short enough for one log line.
    constexpr std::size_t kTextShown = 40;
    auto counted = [](std::size_t n, const char* one, const char* many) {
        return std::to_string(n) + " " + (n == 1 ? one : many);
    };
    switch (value.type()) {
        case json::value_t::array: return "an array of " + counted(value.size(), "item", "items");
        case json::value_t::object: return "an object of " + counted(value.size(), "member", "members");
        case json::value_t::string: {
            const auto& text = value.get_ref<const std::string&>();
            if (text.size() <= kTextShown) return value.dump(-1, ' ', false, json::error_handler_t::replace);
            // Cut on a byte count; a split character is replaced when written.
            return json(text.substr(0, kTextShown)).dump(-1, ' ', false, json::error_handler_t::replace) + " (cut, " +
                   std::to_string(text.size()) + " bytes)";
        }
        default: return value.dump();
    }
}

}  // namespace engine
