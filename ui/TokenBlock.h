#pragma once

#include <cstddef>
#include <cstdint>

// 64 bytes of a tree file classified byte by byte into bit masks, bit i for byte i, so that the
// tokens inside the block are checked and read together with a few word operations.
struct TokenBlock
{
    static constexpr std::size_t Size = 64;

    std::uint64_t tokenBytes = 0;    // above the space
    std::uint64_t digits = 0;        // '0'..'9'
    std::uint64_t hexLetters = 0;    // 'A'..'F' and 'a'..'f'
    std::uint64_t zeros = 0;         // '0'
    std::uint64_t fs = 0;            // 'F' and 'f'
    std::uint64_t signs = 0;         // '+' and '-'
    std::uint64_t minuses = 0;       // '-'
    std::uint64_t shortPrefixes = 0; // '$', 'x' and 'X'
    std::uint64_t xs = 0;            // 'x' and 'X'
    bool endOfText = false;          // byte 26 somewhere in the block
};

// Byte 26 (Ctrl-Z) ends the text of a tree file.
constexpr unsigned char EndOfText = 26;

// With SSE2 where the machine has it, byte by byte elsewhere.
TokenBlock ClassifyBlock(const char *block);
// Byte by byte.
TokenBlock ClassifyBlockPlainly(const char *block);
