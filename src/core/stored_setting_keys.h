// Keys of the sound test's stored settings and the element rule of "DORK".
#pragma once
#include <string>
#include <string_view>

namespace core {

inline constexpr const char* kKeyMusic = "DMS";      // 1 on, 2 off
inline constexpr const char* kKeyLongSound = "DLS";  // 1 off, 0 or 2 on
inline constexpr const char* kKeyRated = "DRU";      // 1 once rated
inline constexpr const char* kKeyFinishedPictures = "DRB";
inline constexpr const char* kKeyVideoUnlocks = "DORK";  // "12&3&": unlocked characters, newest first

// True when one element of `record` equals `element` exactly. An element is a
// maximal run of characters ended by "&"; text after the last "&" is none.
bool hasUnlockElement(std::string_view record, std::string_view element);

}  // namespace core
