/*
 * Computes the digest as a stream: bytes are gathered into a 64-byte block, which is mixed into
 * four running words each time it fills. A context needs init first, then appends, then one
 * finish. Finishing pads through the same byte path and so changes the context, which needs init
 * again before another message.
 */
#include "Classes/toolkit/support/download/Md5.h"

#include <bit>
#include <cmath>
#include <cstring>

#include <fmt/format.h>

namespace {

/// Step i of a round reads word `firstWord + i * wordStride` of the block.
struct Round {
    std::uint32_t (*mix)(std::uint32_t x, std::uint32_t y, std::uint32_t z);
    unsigned firstWord;
    unsigned wordStride;
    std::array<int, 4> shifts;
};

constexpr std::array<Round, 4> kRounds{{
    {[](auto x, auto y, auto z) { return (x & y) | (~x & z); }, 0, 1, {7, 12, 17, 22}},
    {[](auto x, auto y, auto z) { return (x & z) | (y & ~z); }, 1, 5, {5, 9, 14, 20}},
    {[](auto x, auto y, auto z) { return x ^ y ^ z; }, 5, 3, {4, 11, 16, 23}},
    {[](auto x, auto y, auto z) { return y ^ (x | ~z); }, 0, 7, {6, 10, 15, 21}},
}};

const std::array<std::uint32_t, 64> kSines = [] {
    std::array<std::uint32_t, 64> sines{};
    // The angle is in radians and the cast drops the fraction; entry 0, from sin(1), is
    // 0xd76aa478.
    for (int i = 0; i < 64; ++i) sines[i] = static_cast<std::uint32_t>(0x1p32 * std::abs(std::sin(i + 1.0)));
    return sines;
}();

void digestBlock(Md5Context& context) {
    std::array<std::uint32_t, 16> message{};
    // Words are put together lowest byte first, whatever the machine's own order: the bytes 1, 2,
    // 3, 4 become 0x04030201.
    for (unsigned i = 0; i < 64; ++i) message[i / 4] |= std::uint32_t{context.block[i]} << (8 * (i % 4));

    auto words = context.words;
    for (unsigned step = 0; step < 64; ++step) {
        const Round& round = kRounds[step / 16];
        // These are copies, so assigning `words` below does not disturb the values being read.
        const auto [a, b, c, d] = words;
        // The overall step can stand in for the step within the round, because 16 times any stride
        // vanishes modulo 16. Step 17 reads word (1 + 17 * 5) % 16 = 6.
        const std::uint32_t word = message[(round.firstWord + step * round.wordStride) % 16];
        words = {d, b + std::rotl(a + round.mix(b, c, d) + word + kSines[step], round.shifts[step % 4]), b,
                 c};
    }
    // The result is added to the earlier words, not put in their place, so each block's outcome
    // depends on those before it.
    for (unsigned i = 0; i < 4; ++i) context.words[i] += words[i];
}

void appendByte(Md5Context& context, unsigned char byte) {
    context.block[context.bitCount / 8 % 64] = byte;
    context.bitCount += 8;
    if (context.bitCount % 512 == 0) digestBlock(context);
}

}  // namespace

void md5_init(Md5Context* context) {
    *context = {0, {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476}, {}};
}

void md5_append(Md5Context* context, const unsigned char* data, int length) {
    for (int i = 0; i < length; ++i) appendByte(*context, data[i]);
}

void md5_finish(Md5Context* context, unsigned char digest[16]) {
    // Taken before the padding, which raises the count as well.
    const std::uint64_t messageBits = context->bitCount;
    // A 3-byte message gets 0x80 and 52 zeros to reach 56 bytes, and the length fills the last 8.
    // If fewer than 8 bytes would be left after the 0x80, the zeros run on into another block.
    appendByte(*context, 0x80);
    while (context->bitCount % 512 != 448) appendByte(*context, 0);
    for (unsigned i = 0; i < 8; ++i) appendByte(*context, static_cast<unsigned char>(messageBits >> (8 * i)));
    for (unsigned i = 0; i < 16; ++i)
        digest[i] = static_cast<unsigned char>(context->words[i / 4] >> (8 * (i % 4)));
}

std::string QBSupports::QBMd5::digestOfString(const char* text) {
    Md5Context context;
    unsigned char digest[16];
    md5_init(&context);
    md5_append(&context, reinterpret_cast<const unsigned char*>(text), static_cast<int>(std::strlen(text)));
    md5_finish(&context, digest);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}
