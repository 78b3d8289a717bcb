// UTF-8 to code points. Malformed bytes become U+FFFD, one per bad byte, so
// a broken text still shows where it is broken.
#pragma once
#include <string>
#include <string_view>

namespace engine {

std::u32string decodeUtf8(std::string_view text);

}  // namespace engine
