/*
 * Decodes the UTF-8 character at the front of a text: the lead byte gives the length, and a
 * sequence that is cut short, malformed or out of range is refused.
 */
#include "host/desktop/Characters.h"

namespace host {

Character firstCharacter(std::string_view text) {
    if (text.empty()) return {};
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const std::size_t length = byte(0) < 0x80   ? 1
                               : byte(0) < 0xC2 ? 0
                               : byte(0) < 0xE0 ? 2
                               : byte(0) < 0xF0 ? 3
                                                : 4;
    // Checked before the loop, which reads `length` bytes.
    if (length == 0 || byte(0) > 0xF4 || text.size() < length) return {};
    // The mask strips the length marker from the lead byte: C3 A9 gives 0xC3 & 0x1F = 3, then 3 <<
    // 6 | 0x29 = 0xE9.
    char32_t code = length == 1 ? byte(0) : byte(0) & (0x7F >> length);
    for (std::size_t at = 1; at < length; ++at) {
        if ((byte(at) & 0xC0) != 0x80) return {};
        code = code << 6 | (byte(at) & 0x3F);
    }
    // Neither a character written long nor half of a pair from another encoding.
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
    return {code, length};
}

}  // namespace host
