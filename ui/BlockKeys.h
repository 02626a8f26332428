#pragma once

#include <cstdint>

struct TokenBlock;

// The tokens of a block of a tree file that end inside it, checked and read all together with
// bit operations on the block's classes rather than token by token, so that a file of numbers
// reads at nearly the speed of its bytes.
struct BlockKeys
{
    // Every token is a number, no run of token bytes is longer than one token; when not, the
    // block is read byte by byte instead.
    bool plain = false;
    std::uint64_t ends = 0; // the last bytes of the tokens that may be keys

    // Read at a token's last byte: whether the token is hexadecimal, has a minus, has two or
    // more significant digits, or is FFFFFFxx, the pattern of a number of -256..-1.
    std::uint64_t hexadecimal = 0;
    std::uint64_t negative = 0;
    std::uint64_t twoDigits = 0;
    std::uint64_t minusPattern = 0;
};

// The tokens taken are the runs of token bytes in tokens, those that end inside the block.
// Reads the block only.
BlockKeys FindBlockKeys(const char *block, const TokenBlock &classes, std::uint64_t tokens);

// The number of the token that ends at byte end of the block, one of keys.ends: exact when it
// lies in -98..98, some number outside -98..98 otherwise. Reads the byte before the block.
inline std::int32_t KeyAt(const char *block, const BlockKeys &keys, unsigned end)
{
    const auto flag = [end](std::uint64_t mask) { return static_cast<unsigned>(mask >> end & 1); };
    // A digit's low four bits, plus 9 for a letter: '7' is 7, 'c' and 'C' are 12.
    const auto digitValue = [](unsigned char c) { return (c & 0xFu) + 9 * (c >> 6 & 1u); };
    const unsigned base = 10 + 6 * flag(keys.hexadecimal);
    const unsigned lastTwo =
        digitValue(static_cast<unsigned char>(block[end])) +
        flag(keys.twoDigits) * base * digitValue(static_cast<unsigned char>(block[int(end) - 1]));
    const std::uint32_t pattern = lastTwo | (0xFFFFFF00u & (0u - flag(keys.minusPattern)));
    const std::uint32_t minus = 0u - flag(keys.negative);
    return static_cast<std::int32_t>((pattern ^ minus) - minus); // negated by masks, no branch
}
