// JSON from outside the program (scene, template and settings files), parsed
// with the nesting limit of input_limits.h, so a hostile file cannot make
// later recursive work (copies, loaders) run out of stack.
//
//   std::string error;
//   auto j = engine::parseJsonInput(text, error);
//   if (!j) log::error("{}: {}", path, error);   // "not valid JSON: ..." or the limit
#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::optional<nlohmann::json> parseJsonInput(std::string_view text, std::string& error);

}  // namespace engine
