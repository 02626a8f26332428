/*
 * Sorts 64 bytes into the masks of a TokenBlock, by a plain loop or, with SSE2, 16 bytes at a
 * time. Both ways give the same result, so a change to one class of bytes has to be made in both.
 * The caller must provide 64 readable bytes, at any alignment.
 */
#include "TokenBlock.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

TokenBlock ClassifyBlockPlainly(const char *block)
{
    TokenBlock classes;
    for (std::size_t i = 0; i < TokenBlock::Size; ++i) {
        const auto byte = static_cast<unsigned char>(block[i]);
        // Setting bit 0x20 folds upper case onto lower: 'F' is 0x46 and becomes 0x66, 'f'. No byte
        // other than a letter lands in a..f or on x this way.
        const unsigned lower = byte | 0x20u;
        const std::uint64_t bit = std::uint64_t{1} << i;
        const auto mark = [bit](std::uint64_t &mask, bool is) {
            if (is)
                mask |= bit;
        };
        mark(classes.tokenBytes, byte > ' ');
        mark(classes.digits, byte >= '0' && byte <= '9');
        mark(classes.hexLetters, lower >= 'a' && lower <= 'f');
        mark(classes.zeros, byte == '0');
        mark(classes.fs, lower == 'f');
        mark(classes.signs, byte == '+' || byte == '-');
        mark(classes.minuses, byte == '-');
        mark(classes.shortPrefixes, byte == '$' || lower == 'x');
        mark(classes.xs, lower == 'x');
        if (byte == EndOfText)
            classes.endOfText = true;
    }
    return classes;
}

#if defined(__SSE2__)

TokenBlock ClassifyBlock(const char *block)
{
    const auto equal = [](__m128i bytes, char c) {
        return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(c));
    };
    // SSE2 compares bytes as signed; "x <= n" unsigned is "max(x, n) == n".
    const auto atMost = [equal](__m128i bytes, char n) {
        return equal(_mm_max_epu8(bytes, _mm_set1_epi8(n)), n);
    };
    const auto bitsOf = [](__m128i mask) {
        return static_cast<std::uint64_t>(static_cast<std::uint16_t>(_mm_movemask_epi8(mask)));
    };
    TokenBlock classes;
    __m128i endOfText = _mm_setzero_si128();
    for (std::size_t part = 0; part < TokenBlock::Size / 16; ++part) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(block + part * 16));
        const __m128i lower = _mm_or_si128(bytes, _mm_set1_epi8(0x20));
        const __m128i x = equal(lower, 'x');
        const __m128i minus = equal(bytes, '-');
        // Byte 20 of the block is bit 4 of part 1, and the shift of 16 brings it to bit 20.
        const std::size_t shift = part * 16;
        // XOR with 0xFFFF flips just this part's 16 bits; a full complement would also set bits
        // belonging to other parts.
        classes.tokenBytes |= (bitsOf(atMost(bytes, ' ')) ^ 0xFFFF) << shift;
        // The subtraction wraps, so one comparison checks both ends: '7' gives 7, while '/', just
        // below '0', gives 255 and fails.
        classes.digits |= bitsOf(atMost(_mm_sub_epi8(bytes, _mm_set1_epi8('0')), 9)) << shift;
        classes.hexLetters |= bitsOf(atMost(_mm_sub_epi8(lower, _mm_set1_epi8('a')), 5)) << shift;
        classes.zeros |= bitsOf(equal(bytes, '0')) << shift;
        classes.fs |= bitsOf(equal(lower, 'f')) << shift;
        classes.signs |= bitsOf(_mm_or_si128(minus, equal(bytes, '+'))) << shift;
        classes.minuses |= bitsOf(minus) << shift;
        classes.shortPrefixes |= bitsOf(_mm_or_si128(x, equal(bytes, '$'))) << shift;
        classes.xs |= bitsOf(x) << shift;
        endOfText = _mm_or_si128(endOfText, equal(bytes, static_cast<char>(EndOfText)));
    }
    classes.endOfText = _mm_movemask_epi8(endOfText) != 0;
    return classes;
}

#else

TokenBlock ClassifyBlock(const char *block)
{
    return ClassifyBlockPlainly(block);
}

#endif
