/*
 * Turns two JSON settings into checked values: a fixed array of three texts, and a list pairing
 * link starts with web pages. Both parsers go through parseJson, which folds a failed parse into a
 * discarded value, then check the overall shape before the contents. They stop at the first fault
 * with a message in `error`, so a caller gets a complete result or nullopt, not a half-filled one.
 */
#include "core/store_addresses.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "engine/json_input.h"

namespace core {
namespace {

bool startsWith(const std::string& s, std::string_view prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

bool hasBlankOrControl(std::string_view text) {
    // The bytes are read as unsigned char because a signed one would make UTF-8 bytes from 0x80 up
    // negative, and they would then pass as <= 0x20.
    for (unsigned char c : text)
        if (c <= 0x20 || c == 0x7f) return true;
    return false;
}

// The parsed text, or a discarded value with `error` set.
nlohmann::json parseJson(std::string_view json, std::string& error) {
    auto parsed = engine::parseJsonInput(json, error);
    return parsed ? std::move(*parsed) : nlohmann::json(nlohmann::json::value_t::discarded);
}

}  // namespace

std::optional<StoreAddresses> parseStoreAddresses(std::string_view json, std::string& error) {
    nlohmann::json j = parseJson(json, error);
    if (j.is_discarded()) return std::nullopt;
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
        // A size of 3 is "id=" with nothing after it; "id=a" is the shortest text that passes.
        if (!startsWith(out[i], "id=") || out[i].size() == 3) {
            error = "element " + std::to_string(i) + " must be \"id=\" followed by a package id, got '" + out[i] + "'";
            return std::nullopt;
        }
    }
    return out;
}

std::optional<platform::StoreWebPages> parseStoreWebPages(std::string_view json, std::string& error) {
    nlohmann::json j = parseJson(json, error);
    if (j.is_discarded()) return std::nullopt;
    if (!j.is_object()) {
        error = "expected an object of store link starts and web pages";
        return std::nullopt;
    }
    // An empty object is accepted and gives an empty list, which differs from nullopt.
    platform::StoreWebPages pages;
    for (auto& [prefix, page] : j.items()) {
        if (!startsWith(prefix, "market://") || !prefix.ends_with("?") || prefix.size() <= 10 ||
            hasBlankOrControl(prefix)) {
            error = "'" + prefix + "' is not a store link start such as \"market://details?\"";
            return std::nullopt;
        }
        // A value that is not a text becomes an empty one here, so it fails the prefix check below
        // with the same message.
        const std::string address = page.is_string() ? page.get<std::string>() : "";
        if (!startsWith(address, "https://") || address.size() <= 8 || hasBlankOrControl(address)) {
            error = "the web page of '" + prefix + "' must be an https address";
            return std::nullopt;
        }
        pages.push_back({prefix, address});
    }
    return pages;
}

}  // namespace core
