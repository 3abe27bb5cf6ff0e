/*
 * Checks the MD5 digests and the URL escaping that the download code uses, against fixed pairs of
 * input and result.
 */
#include <gtest/gtest.h>

#include "Classes/toolkit/support/download/Md5.h"
#include "Classes/toolkit/support/download/QBUrlEncoding.h"

using namespace QBSupports;

TEST(Md5, GivesTheDigestsOfTheRfc) {
    // The last two texts, of 62 and 80 bytes, need a second 64-byte block, the first of them only
    // because of its padding.
    const std::pair<const char*, const char*> vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, digest] : vectors) EXPECT_EQ(QBMd5::digestOfString(text), digest) << text;
}

TEST(UrlEncoding, EscapesAllButTheUnreservedCharacters) {
    EXPECT_EQ(QBUrlEncoding::encoding("a-b_c.d~ +/\xC3\xA9"), "a-b_c.d~%20%2B%2F%C3%A9");
    // A plus sign stays as it is when decoded, and in the next case an escaped zero byte ends the
    // result.
    EXPECT_EQ(QBUrlEncoding::decoding("a%20b+c"), "a b+c");
    EXPECT_EQ(QBUrlEncoding::decoding("ab%00cd"), "ab");
    EXPECT_EQ(QBUrlEncoding::encoding(""), "");
}
