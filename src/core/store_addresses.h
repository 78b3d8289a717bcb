// Store addresses of the maker's apps, a setting of the build kept in the
// resource "Data/StoreAddresses": a JSON array of three texts, element 0 the
// maker's developer page (a full https address), elements 1 and 2 the store
// queries ("id=" + package id) of this app and of one other app.
//
//   std::string error;
//   auto a = core::parseStoreAddresses(text, error);
//   if (a) openUrl("market://details?" + (*a)[1]);
//
// The store's web pages, the setting "Data/StoreWebPages" by which a desktop
// opens store links: a JSON object from store link starts to web pages,
//   {"market://details?": "https://play.google.com/store/apps/details?"}
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/devices/url_opener.h"

namespace core {

using StoreAddresses = std::array<std::string, 3>;

inline constexpr const char* kStoreAddressesResource = "Data/StoreAddresses";

// nullopt with `error` set when the text is not such an array. Never throws.
std::optional<StoreAddresses> parseStoreAddresses(std::string_view json, std::string& error);

inline constexpr const char* kStoreWebPagesResource = "Data/StoreWebPages";

// Nothing (with `error` set) unless every key is a "market://" link start
// ending in "?" and every value an https address without blanks. Never throws.
std::optional<platform::StoreWebPages> parseStoreWebPages(std::string_view json, std::string& error);

}  // namespace core
