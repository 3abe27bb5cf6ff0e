/*
 * Small independent helpers for colours, scales, versions, sprites and paths. The text lookup
 * alone hands over to the shared language table.
 */
#include "Classes/toolkit/support/QBUtility.h"

#include <climits>
#include <sstream>

#include "Classes/toolkit/support/QBLanguages.h"

namespace QBSupports {
namespace {

// Clamping the parsed numbers keeps their later subtraction within long long; clamping the
// difference lets it fit the int result.
long long withinInt(long long number) {
    return std::clamp<long long>(number, INT_MIN, INT_MAX);
}

std::array<long long, 3> versionNumbers(std::string_view version) {
    std::array<long long, 3> numbers{};
    std::istringstream text{std::string{version}};
    auto number = numbers.begin();
    for (std::string piece; number != numbers.end() && std::getline(text, piece, '.');) {
        // An empty piece takes no slot and unfilled slots stay 0, so "1.2" equals "1.2.0" and
        // "1..2" reads as 1, 2, 0.
        if (!piece.empty()) *number++ = withinInt(std::strtoll(piece.c_str(), nullptr, 10));
    }
    return numbers;
}

}  // namespace

Color QBUtility::intToColor(unsigned rgb) {
    const auto byte = [rgb](int shift) { return static_cast<std::uint8_t>(rgb >> shift); };
    return {byte(16), byte(8), byte(0)};
}

unsigned QBUtility::colorToInt(Color color) {
    return color.r * 65536u + color.g * 256u + color.b;
}

float QBUtility::scaleFit(Size from, Size to) {
    // The braces select the `minmax` that returns copies. The two-argument form would return
    // references to temporaries that are gone by the next line.
    const auto [smaller, larger] = std::minmax({to.width / from.width, to.height / from.height});
    // From 200x100 to 100x80 the ratios are 0.5 and 0.8, so 0.8 is taken and the result is 160x80.
    // From 50x50 to 100x200 they are 2 and 4, and 2 is taken.
    return larger < 1 ? larger : smaller;
}

int QBUtility::compareVerstionString(std::string_view a, std::string_view b) {
    const auto first = versionNumbers(a);
    const auto second = versionNumbers(b);
    // "1.4.0" against "1.2.9" stops at the second number and gives 2; the patch numbers no longer
    // matter.
    const auto [mine, theirs] = std::ranges::mismatch(first, second);
    return mine == first.end() ? 0 : static_cast<int>(withinInt(*mine - *theirs));
}

const char* QBUtility::localizedString(const char* key) {
    return QBLanguages::curLanguages()->valueForString(key);
}

Sprite* QBUtility::mergeSprites(std::string_view baseImage, std::initializer_list<std::string_view> images) {
    Sprite* base = Sprite::create(baseImage);
    for (const std::string_view image : images)
        base->add(Sprite::create(image))->setPosition(base->size().center());
    return base;
}

std::string QBUtility::fileExtention(std::string_view path) {
    // Searching for both marks at once keeps a dot in a folder name from counting: in "a.b/c" the
    // slash is found last.
    const std::size_t mark = path.find_last_of("./");
    if (mark == std::string_view::npos || path[mark] == '/') return "";
    std::string extension{path.substr(mark)};
    for (char& letter : extension)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return extension;
}

}  // namespace QBSupports
