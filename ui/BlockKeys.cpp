#include "BlockKeys.h"

#include "TokenBlock.h"

#include <bit>
#include <cstring>

namespace {

// Bit i set where bits i-n+1..i of the mask are all set (n of 1..32).
constexpr std::uint64_t runsOf(std::uint64_t mask, unsigned n)
{
    std::uint64_t runs = mask;
    unsigned have = 1;
    while (have * 2 <= n) {
        runs &= runs << have;
        have *= 2;
    }
    if (have < n)
        runs &= runsOf(mask, n - have) << have;
    return runs;
}

// Within each token of the block, the bytes from a marked byte to the token's end. At most one
// byte is marked per token; a mark on the separator after a token marks nothing. The sum's
// carry runs from the mark to the separator, clearing the token bytes on its way.
constexpr std::uint64_t toTokenEnd(std::uint64_t tokens, std::uint64_t marks)
{
    return tokens & ~(tokens + marks);
}

// Whether the ten significant digits at digits are at most 2147483647, or 2147483648
// after a minus.
bool withinInt32(const char *digits, bool negative)
{
    std::uint64_t first8;
    std::memcpy(&first8, digits, sizeof first8);
    if constexpr (std::endian::native == std::endian::little)
        first8 = __builtin_bswap64(first8); // the first digit highest: compares as a string
    constexpr std::uint64_t Limit8 = 0x3231343734383336; // "21474836"
    const unsigned last2 =
        static_cast<unsigned char>(digits[8]) << 8 | static_cast<unsigned char>(digits[9]);
    return first8 < Limit8 || (first8 == Limit8 && last2 <= ('4' << 8 | '7') + unsigned{negative});
}

} // namespace

BlockKeys FindBlockKeys(const char *block, const TokenBlock &classes, std::uint64_t tokens)
{
    // A run of more than 32 token bytes is cut into tokens.
    if ((runsOf(tokens, 32) & tokens << 32) != 0)
        return {};

    const std::uint64_t starts = tokens & ~(tokens << 1);
    const std::uint64_t ends = tokens & ~(tokens >> 1);
    const std::uint64_t afterSign = (starts & classes.signs) << 1 | (starts & ~classes.signs);
    const std::uint64_t shortPrefix = afterSign & classes.shortPrefixes;
    const std::uint64_t longPrefix = afterSign & classes.zeros & classes.xs >> 1;
    const std::uint64_t hexStarts = shortPrefix << 1 | longPrefix << 2;
    const std::uint64_t decimalStarts = afterSign & ~shortPrefix & ~longPrefix;
    // A sign or prefix alone leaves its digits' start on the separator.
    if (((hexStarts | decimalStarts) & ~tokens) != 0)
        return {};
    const std::uint64_t hexDigits = toTokenEnd(tokens, hexStarts);
    const std::uint64_t decimalDigits = toTokenEnd(tokens, decimalStarts);
    if ((decimalDigits & ~classes.digits) != 0 ||
        (hexDigits & ~(classes.digits | classes.hexLetters)) != 0)
        return {};

    // Leading zeros end at the first significant digit, or at the separator.
    const std::uint64_t zeros = classes.zeros & tokens;
    const std::uint64_t hexSignificant = toTokenEnd(tokens, (zeros + hexStarts) & ~zeros);
    const std::uint64_t decimalSignificant = toTokenEnd(tokens, (zeros + decimalStarts) & ~zeros);
    if (runsOf(hexSignificant, 9) != 0 || runsOf(decimalSignificant, 11) != 0)
        return {};
    const std::uint64_t negative = toTokenEnd(tokens, starts & classes.minuses);
    for (std::uint64_t tens = runsOf(decimalSignificant, 10); tens != 0; tens &= tens - 1) {
        const int last = std::countr_zero(tens);
        if (!withinInt32(block + last - 9, (negative >> last & 1) != 0))
            return {};
    }

    // Keys have at most two significant digits, or are FFFFFFxx: their last bytes end a run
    // of eight hexadecimal digits whose first six are Fs.
    const std::uint64_t significant = hexSignificant | decimalSignificant;
    BlockKeys keys;
    keys.plain = true;
    keys.hexadecimal = hexDigits;
    keys.negative = negative;
    keys.twoDigits = runsOf(significant, 2);
    keys.minusPattern = runsOf(hexSignificant, 8) & runsOf(classes.fs, 6) << 2;
    keys.ends = (ends & ~runsOf(significant, 3)) | keys.minusPattern;
    return keys;
}
