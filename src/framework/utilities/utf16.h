// UTF-8 <-> UTF-16 code units, strictly: malformed UTF-8 (bad bytes, overlong
// forms, encoded surrogates, values past U+10FFFF) and unpaired surrogates
// give no result rather than a replacement character, so a damaged text is
// noticed instead of being silently changed.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Quillon {

std::optional<std::u16string> utf8ToUtf16(std::string_view text);
std::optional<std::string> utf16ToUtf8(std::u16string_view text);

}  // namespace Quillon
