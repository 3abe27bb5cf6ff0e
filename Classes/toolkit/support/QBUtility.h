// Odds and ends of the support library: colours as numbers, fitting, versions, file extensions.
#pragma once

#include "Classes/Prelude.h"

namespace QBSupports {

struct QBUtility {
    static constexpr std::array<std::string_view, 6> timeUnitNames{"Years", "Months", "Weeks",
                                                                   "Days",  "Hours",  "Mins"};

    /// 0xRRGGBB.
    static Color intToColor(unsigned rgb);
    static unsigned colorToInt(Color color);

    /// The factor that fits `from` inside `to`; but what is too large both ways is only shrunk
    /// until it just covers `to`.
    static float scaleFit(Size from, Size to);

    /// The first difference between major, minor and patch numbers, or 0.
    static int compareVerstionString(std::string_view a, std::string_view b);

    static const char* localizedString(const char* key);

    /// The base picture with the others centred on it.
    static Sprite* mergeSprites(std::string_view baseImage, std::initializer_list<std::string_view> images);

    /// In lower case, with its dot; empty if there is none.
    static std::string fileExtention(std::string_view path);
};

}  // namespace QBSupports
