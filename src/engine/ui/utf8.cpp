/*
 * Decodes strictly in one pass: the lead byte gives the sequence length and its first payload
 * bits, and each continuation byte shifts in six more. The finished value is range-checked before
 * it is kept.
 */
#include "engine/ui/utf8.h"

namespace engine {

std::u32string decodeUtf8(std::string_view s) {
    constexpr char32_t kReplacement = 0xFFFD;
    // Indexed by the number of continuation bytes. C0 80 decodes to 0 with one such byte, below
    // 0x80, so it is rejected.
    static constexpr char32_t kSmallest[4] = {0, 0x80, 0x800, 0x10000};
    std::u32string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char lead = static_cast<unsigned char>(s[i]);
        int extra;
        char32_t cp;
        if (lead < 0x80) extra = 0, cp = lead;
        else if ((lead >> 5) == 0x6) extra = 1, cp = lead & 0x1F;
        else if ((lead >> 4) == 0xE) extra = 2, cp = lead & 0x0F;
        else if ((lead >> 3) == 0x1E) extra = 3, cp = lead & 0x07;
        else extra = -1, cp = 0;
        bool ok = extra >= 0 && i + static_cast<std::size_t>(extra) < s.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const unsigned char next = static_cast<unsigned char>(s[i + k]);
            ok = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are malformed too.
        if (ok && (cp < kSmallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
        if (!ok) {
            out.push_back(kReplacement);
            // Only the lead byte is skipped, so E2 41 gives U+FFFD and then a plain "A".
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

}  // namespace engine
