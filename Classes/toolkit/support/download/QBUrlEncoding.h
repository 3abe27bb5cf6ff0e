// Percent-encoding of the parts of a URL, for form posts.
#pragma once

#include <string>

namespace QBSupports {

struct QBUrlEncoding {
    static std::string encoding(const std::string& text);
    /// An encoded zero byte ends the result.
    static std::string decoding(const std::string& text);
};

}  // namespace QBSupports
