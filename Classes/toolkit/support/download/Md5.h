// The MD5 digest of RFC 1321. It names the files of the download cache; it keeps no secrets.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct Md5Context {
    std::uint64_t bitCount;
    std::array<std::uint32_t, 4> words;
    std::array<unsigned char, 64> block;
};

void md5_init(Md5Context* context);
void md5_append(Md5Context* context, const unsigned char* data, int length);
void md5_finish(Md5Context* context, unsigned char digest[16]);

namespace QBSupports {

struct QBMd5 {
    /// 32 lower-case hexadecimal digits.
    static std::string digestOfString(const char* text);
};

}  // namespace QBSupports
