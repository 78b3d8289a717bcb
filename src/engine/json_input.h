// JSON from outside the program (scene, template, settings and resource
// files, the save file, network answers), parsed with the nesting limit of
// input_limits.h, so a hostile file cannot make later recursive work (copies,
// dumps, loaders) run out of stack.
//
//   std::string error;
//   auto j = engine::parseJsonInput(text, error);
//   if (!j) log::error("{}: {}", path, error);   // "not valid JSON: ..." or the limit
//
// An error message that names a value of such a document uses describeJson,
// which never writes out more than a short piece of it.
#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::optional<nlohmann::json> parseJsonInput(std::string_view text, std::string& error);

// A short text for a value in an error message: numbers, booleans and null as
// written, a text quoted and cut after a few dozen characters, an array or
// object by its kind and size ("an array of 3 items", "an object of 1 member").
std::string describeJson(const nlohmann::json& value);

}  // namespace engine
