// Key: the keyboard keys the app reads besides the back key (Escape). The
// window folds layouts and the keypad into these: "=" and "+" of the main
// row and the keypad's "+" are all Plus, both minus keys are Minus.
//
//   if (auto key = platform::keyFromName("left")) ...   // Key::Left
//   platform::keyName(platform::Key::F11);              // "f11"
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class Key { Plus, Minus, Left, Right, Up, Down, F11 };

inline constexpr int kKeyCount = 7;

// The names scripts use, in the order of the enum.
inline constexpr std::array<std::string_view, kKeyCount> kKeyNames = {"plus", "minus", "left", "right",
                                                                      "up",   "down",  "f11"};

inline constexpr std::string_view keyName(Key key) { return kKeyNames[static_cast<int>(key)]; }

inline std::optional<Key> keyFromName(std::string_view name) {
    for (int i = 0; i < kKeyCount; ++i)
        if (kKeyNames[i] == name) return static_cast<Key>(i);
    return std::nullopt;
}

// "plus, minus, ..." for messages that list the choices.
inline std::string keyNameList() {
    std::string out;
    for (auto name : kKeyNames) out += (out.empty() ? "" : ", ") + std::string(name);
    return out;
}

}  // namespace platform
