/*
 * Builds picture names from a printf-style format, with the prefix chosen by the flag in front of
 * the numbers.
 */
#include "Classes/toolkit/support/QBItems.h"

#include <fmt/printf.h>

QBItems::QBItems(int indexFirst, int count, std::string fileNameFormat, std::string prefixTrue,
                 std::string prefixFalse, int middleIndexFirst, int middleIndexLast)
    : indexFirst(indexFirst),
      count(count),
      fileNameFormat(std::move(fileNameFormat)),
      prefixTrue(std::move(prefixTrue)),
      prefixFalse(std::move(prefixFalse)),
      middleIndexFirst(middleIndexFirst),
      middleIndexLast(middleIndexLast) {}

// The format "%stp_dmz%d_%d.png" with prefix "z" and the numbers 3 and 2 gives "ztp_dmz3_2.png".
// An empty prefix is left out of the arguments, because the first placeholder then belongs to a
// number.
template <class... Numbers>
std::string QBItems::fileName(bool flag, Numbers... numbers) const {
    const std::string& prefix = flag ? prefixTrue : prefixFalse;
    try {
        return prefix.empty() ? fmt::sprintf(fileNameFormat, numbers...)
                              : fmt::sprintf(fileNameFormat, prefix, numbers...);
    } catch (const fmt::format_error&) {
        return "";
    }
}

std::string QBItems::getFileName(int index, bool flag) const {
    return fileName(flag, index);
}

std::string QBItems::getFileName(int first, int second, bool flag) const {
    return fileName(flag, first, second);
}
