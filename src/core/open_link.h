// Opening links (store pages, the developer page) for the app's buttons and
// popups. A store link is "market://details?" followed by an app's store
// query ("id=" + package id). The link goes to the device's URL opener
// unchanged; when the device cannot open it (a desktop has no store
// application unless its store web pages are set), the link is logged and
// named in a toast, so a tap never fails silently.
//
//   core::OpenLink(core::StoreLink(core::GameInfo::UygulamaPaketAdresi()));
#pragma once
#include <string>

namespace core {

inline constexpr const char* kStoreLinkPrefix = "market://details?";

// "market://details?" + query.
std::string StoreLink(const std::string& query);

// False (after the log line and the toast) when the device could not open it.
bool OpenLink(const std::string& url);

// Whether the device has a network connection at this moment (the
// connectivity monitor's verdict, internetVar, may lag behind).
bool DeviceReachableNow();

}  // namespace core
