// UTF-8 as the desktop reads the names that it shows and writes.
#pragma once

#include <cstddef>
#include <string_view>

namespace host {

/// The character that a text starts with, and its length in bytes: 0 where the text starts with a byte that
/// is not one, or is empty.
struct Character {
    char32_t code = 0;
    std::size_t length = 0;
};

Character firstCharacter(std::string_view text);

}  // namespace host
