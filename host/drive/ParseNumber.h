// Strict reading of numbers, for salon-drive's options and commands.
#pragma once

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

namespace host {

/// The whole word must be one finite number that fits the type.
template <class Number>
Number parseNumber(std::string_view word) {
    Number number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(number)) {
        const char* kind = std::is_integral_v<Number> ? "a whole number" : "a number";
        throw std::invalid_argument("expected " + std::string{kind} + ", not \"" + std::string{word} + '"');
    }
    return number;
}

}  // namespace host
