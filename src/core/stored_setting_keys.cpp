/*
 * Walks the record from one "&" to the next and compares whole elements, so "12&3&" contains "12"
 * but not "1".
 */
#include "core/stored_setting_keys.h"

namespace core {

bool hasUnlockElement(std::string_view record, std::string_view element) {
    std::size_t begin = 0;
    for (std::size_t amp = record.find('&'); amp != std::string_view::npos; amp = record.find('&', begin)) {
        if (record.substr(begin, amp - begin) == element) return true;
        begin = amp + 1;
    }
    return false;
}

}  // namespace core
