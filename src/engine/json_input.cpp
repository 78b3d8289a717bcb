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

}  // namespace engine
