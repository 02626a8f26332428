#pragma once

#include <cstddef>
#include <cstdint>

// The keys the key field can give, and so the keys a tree holds.
inline constexpr std::int32_t LeastKey = -99;
inline constexpr std::int32_t GreatestKey = 99;

// The key field's rule: it holds at most two characters, or three when the first is a minus
// sign, so the keys typed lie within -99..99. Both front ends count the characters of the field
// as they store them, in UTF-16 units.

inline constexpr int KeyFieldMaxLength(bool startsWithMinus)
{
    return startsWithMinus ? 3 : 2;
}

// Whether a text of this length, beginning with a minus sign or not, may stand in the field.
inline constexpr bool KeepsKeyFieldRule(std::size_t length, bool startsWithMinus)
{
    return length <= std::size_t(KeyFieldMaxLength(startsWithMinus));
}
