#include "core/store_addresses.h"

#include <exception>
#include <nlohmann/json.hpp>

namespace core {
namespace {

bool startsWith(const std::string& s, std::string_view prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

}  // namespace

std::optional<StoreAddresses> parseStoreAddresses(std::string_view json, std::string& error) {
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(json);
    } catch (const std::exception& e) {
        error = std::string("not valid JSON: ") + e.what();
        return std::nullopt;
    }
    if (!j.is_array() || j.size() != 3) {
        error = "expected an array of three texts";
        return std::nullopt;
    }
    StoreAddresses out;
    for (std::size_t i = 0; i < 3; ++i) {
        if (!j[i].is_string()) {
            error = "element " + std::to_string(i) + " is not a text";
            return std::nullopt;
        }
        out[i] = j[i].get<std::string>();
    }
    // These end up in URLs handed to the system's URL opener: keep them to the expected forms.
    if (!startsWith(out[0], "https://")) {
        error = "element 0 must be an https address, got '" + out[0] + "'";
        return std::nullopt;
    }
    for (std::size_t i = 1; i < 3; ++i) {
        if (!startsWith(out[i], "id=") || out[i].size() == 3) {
            error = "element " + std::to_string(i) + " must be \"id=\" followed by a package id, got '" + out[i] + "'";
            return std::nullopt;
        }
    }
    return out;
}

}  // namespace core
